#pragma once

#include "kit/Phone.h"

/// One thing to look at, and how to get there from the signed-in main page.
struct Scene {
    QString name; ///< Begins with the page's number in two digits, which orders the sheets.
    std::function<void(Phone&)> reach;
};

/// A file of scenes defines one of these, which enters them into the gallery.
struct Scenes {
    Scenes(std::initializer_list<Scene> scenes);

    /// By name.
    static std::vector<Scene> all();
};

/// The sample text in the phone's language.
QString inLanguage(const Phone& phone, const QString& english, const QString& russian);
