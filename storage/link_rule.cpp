/*
 * Two tests on owner values alone; a system link in a player's folder fails.
 */
#include "storage/link_rule.h"

int MayFollowLink(LinkOwner link, LinkOwner folder) {
  return link == OwnedByPlayer || (link == OwnedBySystem && folder == OwnedBySystem);
}

int MayWriteAfterLinks(int links, LinkOwner target) {
  return links == 0 || target == OwnedByPlayer;
}
