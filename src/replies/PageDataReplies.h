#pragma once

class PageSwitch;
class ReplyDispatcher;

/// Every reply that does nothing but hand its field 2 to the page switch.
void addPageDataReplies(ReplyDispatcher& dispatcher, PageSwitch& pageSwitch);
