#pragma once

#include "pages/MainPage.h"
#include "pages/PageBuilder.h"

struct Features;

/// Which function builds which page, and with which features.
class Pages {
public:
    explicit Pages(Features& features);

    PageBuilder builder;
    MainPage mainPage;

private:
    void defineAccountPages();
    void defineWebLinkedPages();
    void defineGamePages();

    Features& app;
};
