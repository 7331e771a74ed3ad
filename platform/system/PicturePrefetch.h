#pragma once
// Pictures decoded ahead of their first read: a program's start names the files it is about to read, and they
// are decoded on background threads while it waits for something else (its loading screen's timer).

#include <QString>

#include <vector>

namespace thornmere {

// Starts decoding the picture files, several at once. Each prefetched picture is handed out once, by
// ReadPicture (Pictures.h), which waits for it when it is not decoded yet.
void PrefetchPictures(const std::vector<QString>& files);

// Forgets the prefetched pictures that were not read, once those still being decoded are done.
void DropPrefetchedPictures();

} // namespace thornmere
