// A scratch folder for the files of one test, removed with it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Each object owns one folder of its own; call ok() before path or write, which do not check that
// the folder exists.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "scratch") {
    std::string pattern = ::testing::TempDir() + prefix + "-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern is the real name only on success; on failure
    // dir_ stays empty.
    if (mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  // A copy would remove the same folder a second time, under the object still using it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool ok() const { return !dir_.empty(); }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }

 private:
  std::string dir_;
};
