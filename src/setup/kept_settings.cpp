/*
 * AsSaved reduces a copy of the answers to what a save keeps, so the settings being edited stay as
 * typed. The two questions about a dropped list start from the unreduced count.
 */
#include "setup/kept_settings.h"

namespace lapwell::setup {
namespace {

bool ListAsked(const EventSettings& settings) {
  return settings.TeamType == TeamType::TeamsScored ? settings.TeamsNamed
                                                    : settings.AnyCategories && (settings.AgeCat || settings.DesignOwn);
}

}  // namespace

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
  TrimCatList(settings);
  return settings;
}

bool ListTooLong(const EventSettings& settings) { return ListAsked(settings) && settings.NumCat > kCategoryLimit; }

bool NoEntryNumbered(const EventSettings& settings) {
  // A list that is too long also leaves AsSaved with a count of 0, so it is ruled out first.
  return ListAsked(settings) && settings.NumCat > 0 && !ListTooLong(settings) && AsSaved(settings).NumCat == 0;
}

}  // namespace lapwell::setup
