#pragma once

class PageBuilder;
struct Features;

/// The doctor's way, the accreditation and the older tests.
void defineStudyPages(PageBuilder& builder, Features& app);
