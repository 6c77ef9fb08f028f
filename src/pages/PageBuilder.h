#pragma once

#include "pages/Page.h"

/// Builds the numbered pages, each by the function defined for it, within the steps they share.
class PageBuilder {
public:
    explicit PageBuilder(Shell& shell);
    Q_DISABLE_COPY_MOVE(PageBuilder)

    /// `build` is called with the page and `helpers`, which must outlive the builder.
    template <class Build, class... Helpers>
    void define(PageId id, Build build, Helpers&... helpers)
    {
        builders[id] = [build, &helpers...](Page& page) { build(page, helpers...); };
    }

    /// A number without a page gives an empty one.
    void formPage(PageId id);

private:
    void clearPage();

    Shell& shell;
    std::map<PageId, std::function<void(Page&)>> builders;
};
