// The player's settings as one value: sound, the three automatic settings and the automatic
// count of solutions, with the rule that keeps the automatic settings consistent. The window
// draws the menu's check marks from this value and stores it; it never reads a mark back.
#pragma once

struct Settings {
  int hassound = 1;
  int autohints = 0;         // a placed value leaves its peers' hints, a cleared cell gets fresh ones
  int autounique = 0;        // the unique-hint search after every move (needs autohints)
  int promoteunique = 0;     // unique hints promoted to values (needs autounique)
  int autocheckunique = 0;   // the solutions counted after every promotion or degradation

  bool operator==(const Settings& o) const {
    return hassound == o.hassound && autohints == o.autohints && autounique == o.autounique &&
           promoteunique == o.promoteunique && autocheckunique == o.autocheckunique;
  }
  bool operator!=(const Settings& o) const { return !(*this == o); }
};

// The settings a menu entry can switch, in the Settings menu's order (and the count's).
enum class Setting { HasSound, AutoHints, AutoUnique, PromoteUnique, AutoCheckUnique };

// `settings` with `which` switched to `on`, and made consistent: switching one of the three
// automatic settings on switches on the ones it needs; switching one off switches off the
// ones that need it.
Settings withSetting(Settings settings, Setting which, int on);
