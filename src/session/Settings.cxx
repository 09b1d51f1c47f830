// The rule that keeps the automatic settings consistent: each needs the one before it.
#include "session/Settings.h"

Settings withSetting(Settings s, Setting which, int on) {
  switch (which) {
    case Setting::HasSound:
      s.hassound = on;
      break;
    case Setting::AutoHints:
      s.autohints = on;
      if (!on) s.autounique = s.promoteunique = 0;
      break;
    case Setting::AutoUnique:
      s.autounique = on;
      if (on)
        s.autohints = 1;
      else
        s.promoteunique = 0;
      break;
    case Setting::PromoteUnique:
      s.promoteunique = on;
      if (on) s.autohints = s.autounique = 1;
      break;
    case Setting::AutoCheckUnique:
      s.autocheckunique = on;
      break;
  }
  return s;
}
