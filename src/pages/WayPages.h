#pragma once

class DoctorsWay;
class Page;

/// The categories.
void buildWayPage(Page& page, DoctorsWay& way);
/// The questions of one category.
void buildTaskPage(Page& page, DoctorsWay& way);
