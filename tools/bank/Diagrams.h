#pragma once

#include <QDir>
#include <QStringList>

/// The folder of SVG drawings that questions and tasks of every language name.
class Diagrams {
public:
    explicit Diagrams(const QString& path);

    bool contains(const QString& name) const { return names.contains(name); }

    /// The number under which the host serves the picture.
    int number(const QString& name) const { return int(names.indexOf(name)) + 1; }

    /// Draws it on white, in the format that the path's suffix names.
    void render(const QString& name, const QString& path) const;

private:
    QDir folder;
    QStringList names;
};
