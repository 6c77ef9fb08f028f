#include "features/DoctorsWay.h"

void DoctorsWay::goWay()
{
    request(PageId::WayPage, command::getTasks(session));
}
