#include "features/QuestionBase.h"

void QuestionBase::goQstBase()
{
    request(PageId::QstBasePage, command::getUqThms(session));
}

void QuestionBase::goQstBaseThm(int themeId, const QString& name)
{
    uqThmID = themeId;
    uqThmNm = name;
    request(PageId::QstBaseThmPage, command::getUqQsts(session, themeId));
}
