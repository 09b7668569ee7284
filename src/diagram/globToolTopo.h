#pragma once
// The diagram page's own tools, made once for the whole program by the start-up and registered with the
// tool registry: the link tool under the key "l", the box tool and the linked-box tool under "-". They
// serve every diagram page of every window.

#include "platform/Object.h"

class toolBoxItem;
class toolLink;

namespace globToolTopo {
// Nil until the start-up makes them (init).
inline Ref<toolBoxItem> PRIVtheBoxCreator;
inline Ref<toolLink> PRIVtheLinkCreator;
inline Ref<toolBoxItem> PRIVtheLinkBoxCreator;

// The tools as the start-up made them; nil before it, and nothing is made on asking.
Ref<toolBoxItem> theBoxItemCreator();
Ref<toolLink> theLinkItemCreator();
// The box tool that links its new box to the one selected box.
Ref<toolBoxItem> theLinkBoxItemCreator();

// Start-up, once the standard tools exist: makes the three tools and registers them, the link tool first,
// and tells the box and link drawings which tool is the link tool (while it is current only boxes can be
// hit). The diagram toolbar's buttons "link+", "box+" and "linkbox+" stand for these tools.
void init();
}  // namespace globToolTopo
