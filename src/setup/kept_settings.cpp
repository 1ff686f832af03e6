#include "setup/kept_settings.h"

namespace lapwell::setup {

void DropForeignList(EventSettings& settings) {
  if (settings.TeamType == TeamType::TeamsScored) {
    settings.AgeCat = settings.DesignOwn = false;
  } else {
    settings.TeamsNamed = false;
  }
}

EventSettings AsSaved(EventSettings settings) {
  DropForeignList(settings);
  ReconcileSettings(settings);
  if (settings.NumCat > kCategoryLimit) settings.NumCat = 0;
  return settings;
}

bool ListTooLong(const EventSettings& settings) {
  const bool asked = settings.TeamType == TeamType::TeamsScored
                         ? settings.TeamsNamed
                         : settings.AnyCategories && (settings.AgeCat || settings.DesignOwn);
  return asked && settings.NumCat > kCategoryLimit;
}

}  // namespace lapwell::setup
