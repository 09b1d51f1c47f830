// The yardstick of the start-up benchmark: a toolkit window of the game's size with a menu
// bar and 81 boxes, and nothing else.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>

int main(int argc, char** argv) {
  Fl_Window window(480, 505, "Empty");
  Fl_Menu_Bar menu(0, 0, 480, 25);
  menu.add("&Game/&Quit", FL_CTRL + 'q', nullptr);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      Fl_Box* box = new Fl_Box(5 + 50 * c + 10 * (c / 3), 30 + 50 * r + 10 * (r / 3), 50, 50);
      box->box(FL_DOWN_BOX);
    }
  window.end();
  window.show(argc, argv);
  return Fl::run();
}
