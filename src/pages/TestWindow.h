#pragma once

class OlderTests;
class Windows;
struct OlderTest;

/// Window 1 with an older test, its answers marked right or wrong, and the way to its neighbours.
void showTestWindow(Windows& windows, OlderTests& older, const OlderTest& test);
