/*
 * Collects link runs, dropping one added twice in a row.
 */
#include "text/hyperHelper.h"

void hyperHelper::add(const Ref<hyperString>& link) {
  if (!link || link == last) return;
  agents.push_back(link);
  last = link;
}

void hyperHelper::clean() {
  agents.clear();
  // Otherwise the next list would refuse this run as its first.
  last = nullptr;
}
