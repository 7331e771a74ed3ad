#pragma once
// Pictures decoded ahead of their first read: a program's start names the files it is about to read, and they
// are decoded on background threads while it waits for something else (its loading screen's timer).

#include <QRect>
#include <QString>

#include <vector>

namespace thornmere {

// Starts decoding the picture files, several at once. Each prefetched picture is handed out once, by
// ReadPicture (Pictures.h), which waits for it when it is not decoded yet.
void PrefetchPictures(const std::vector<QString>& files);

// The part of a picture file that a window shows of it (LoadPicturePart in Pictures.h); compact: an opaque
// part is kept at three bytes a pixel.
struct PicturePart {
    QString file;
    QRect part;
    bool compact = false;
};

// Starts decoding the parts of picture files, one after another on one thread, so that of these large
// pictures only one is held whole at a time, and only until its part is cut. Each is handed out once, by
// LoadPicturePart with the same file, part and compactness.
void PrefetchPictureParts(const std::vector<PicturePart>& parts);

// Forgets the prefetched pictures that were not read, once those still being decoded are done.
void DropPrefetchedPictures();

} // namespace thornmere
