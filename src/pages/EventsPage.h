/*
 * Declares the builder of the event list, which needs Friends for invitations.
 */
#pragma once

class Friends;
class Page;

void buildEventsPage(Page& page, Friends& friends);
