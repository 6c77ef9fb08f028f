#pragma once

// What the queries over the banks return.

#include <QStringList>

#include <vector>

struct Theme {
    int id = 0;
    QString name;
};

/// A question or task in a list.
struct ListEntry {
    int id = 0;
    /// Whole, without its backslash-t.
    QString text;
};

struct TestQuestion {
    int id = 0;
    /// As stored, with its escapes and picture markers.
    QString text;
    /// The right one first; at most four.
    QStringList answers;
    int correct = 0;
};

/// With its escapes resolved.
struct SubQuestion {
    QString question;
    QString answer;
};

struct SituationalTask {
    int id = 0;
    /// With its escapes resolved and its picture markers taken out.
    QString statement;
    /// For `AccreditationStore::taskPicturePath`.
    QStringList pictureNames;
    std::vector<SubQuestion> questions;
};

/// An older test or task in a block.
struct BlockEntry {
    int id = 0;
    bool viewed = false;
};

struct OlderTest {
    int id = 0;
    int type = 0;
    bool viewed = false;
    /// As stored, with its escapes and picture markers.
    QString text;
    /// One or two. Neither list holds empty answers.
    QStringList rightAnswers;
    QStringList wrongAnswers;
};

struct OlderTask {
    int id = 0;
    int type = 0;
    bool viewed = false;
    /// With its line breaks resolved; picture markers stay.
    QString text;
};
