#pragma once

#include "host/core/Language.h"

namespace host {

/// What a player can wear. Groups 1 to 3 are the students by their years, and group 4 is the
/// doctors; a league plays within one group.
struct Avatar {
    int id;
    Phrase name;
    int group;
    int price;
};

inline constexpr Avatar avatars[] = {
    {1, {"Anatomy fan", "Первокурсница"}, 1, 0},
    {2, {"Bookworm", "Первокурсник"}, 1, 0},
    {3, {"Lab regular", "Практикантка"}, 2, 0},
    {4, {"Ward novice", "Практикант"}, 2, 0},
    {5, {"Finalist", "Выпускница"}, 3, 0},
    {6, {"Sub-intern", "Выпускник"}, 3, 0},
    {7, {"Internist", "Терапевт"}, 4, 0},
    {8, {"Surgeon", "Хирург"}, 4, 0},
    {9, {"Paediatrician", "Педиатр"}, 4, 0},
    {10, {"Obstetrician", "Акушер"}, 4, 20},
    {11, {"Cardiologist", "Кардиолог"}, 4, 20},
    {12, {"Neurologist", "Невролог"}, 4, 20},
    {13, {"Infectiologist", "Инфекционист"}, 4, 30},
    {14, {"Eye doctor", "Офтальмолог"}, 4, 30},
    {15, {"Dermatologist", "Дерматолог"}, 4, 30},
};

/// The app holds their pictures.
struct Background {
    int id;
    int price;
};

inline constexpr Background backgrounds[] = {{1, 10}, {2, 20}, {3, 30}, {4, 40}};

/// Null when the shelf has no such item.
template <class Item, size_t count>
const Item* findItem(const Item (&shelf)[count], int id)
{
    const Item* item = std::ranges::find(shelf, id, &Item::id);
    return item == std::end(shelf) ? nullptr : item;
}

} // namespace host
