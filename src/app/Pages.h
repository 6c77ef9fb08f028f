/*
 * Defines the app's pages on one builder during construction, and keeps the main page and the duel
 * board public so that Replies can reach them.
 */
#pragma once

#include "pages/DuelBoard.h"
#include "pages/MainPage.h"
#include "pages/PageBuilder.h"

struct Features;

/// Which function builds which page, and with which features.
class Pages {
public:
    explicit Pages(Features& features);

    PageBuilder builder;
    MainPage mainPage;
    DuelBoard board;

private:
    void defineAccountPages();
    void defineWebLinkedPages();
    void defineCommunityPages();
    void defineRatingPages();
    void defineQuestionBasePages();
    void defineGamePages();

    Features& app;
};
