/*
 * Gathers the scenes of all files in one list, hands out a sorted copy and picks sample text by
 * language.
 */
#include "gallery/Scene.h"

namespace {

std::vector<Scene>& entered()
{
    // Made on first use, because the constructors that fill it run before main, in no fixed order
    // between files.
    static std::vector<Scene> scenes;
    return scenes;
}

} // namespace

Scenes::Scenes(std::initializer_list<Scene> scenes)
{
    entered().insert(entered().end(), scenes);
}

std::vector<Scene> Scenes::all()
{
    std::vector<Scene> scenes = entered();
    std::ranges::sort(scenes, {}, &Scene::name);
    return scenes;
}

QString inLanguage(const Phone& phone, const QString& english, const QString& russian)
{
    return phone.options.language == "ru" ? russian : english;
}
