// Every accessibility event of the window passes through here on its way to Qt, which hands it to
// a screen reader while one listens. An observer (a test) sees each event whether or not a
// screen reader listens.
#pragma once

#include <QAccessible>

namespace orvane::view {

using AnnouncementObserver = void (*)(QAccessibleEvent* event);

void Announce(QAccessibleEvent& event);
// Null stops observing.
void ObserveAnnouncements(AnnouncementObserver observer);

}  // namespace orvane::view
