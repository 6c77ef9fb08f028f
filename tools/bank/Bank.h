#pragma once

#include <QList>
#include <QStringList>

#include <map>
#include <set>

struct Question {
    QString text;
    QStringList right;
    QStringList wrong;
    /// The name of a diagram, or empty.
    QString picture;
    /// The specialities whose older tests include it.
    std::set<int> specialities;
};

struct SubQuestion {
    QString text;
    QString answer;
};

struct Task {
    QString statement;
    QList<SubQuestion> questions;
    /// The name of a diagram, or empty.
    QString picture;
    /// The specialities whose older tasks include it.
    std::set<int> specialities;
};

template <typename Item>
struct Theme {
    int id = 0;
    QString name;
    QList<Item> items;
};

struct Symptom {
    QString name;
    QString description;
};

struct Disease {
    QString name;
    QString description;
    /// Symptom id to weight, from 1 (possible) to 3 (key).
    std::map<int, int> weights;
};

/// The ids of symptoms and diseases are their positions, counted from 1.
struct DiseaseTable {
    QList<Symptom> symptoms;
    QList<Disease> diseases;
};

/// All the material of one language.
struct Bank {
    QList<Theme<Question>> tests;
    /// Questions that appear among the older tests only.
    QList<Theme<Question>> olderTests;
    QList<Theme<Task>> tasks;
    DiseaseTable diseaseTable;
};
