/*
 * Passes each event to the one registered observer, if there is one, before Qt gets it; a new
 * observer replaces the last.
 */
#include "window/announcements.h"

namespace orvane::view {

namespace {

AnnouncementObserver g_observer = nullptr;

}  // namespace

void Announce(QAccessibleEvent& event) {
  if (g_observer != nullptr) g_observer(&event);
  QAccessible::updateAccessibility(&event);
}

void ObserveAnnouncements(AnnouncementObserver observer) {
  g_observer = observer;
}

}  // namespace orvane::view
