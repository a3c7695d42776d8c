#ifndef STRATOFIRE_TOOLS_CONTENT_OUTPUT_H
#define STRATOFIRE_TOOLS_CONTENT_OUTPUT_H

#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/drawing/canvas.h"

namespace content {

// The game folder being filled. Every name is relative to it, exactly as the game
// opens it from its working directory (core/data_files.h names them).
class Output {
public:
    explicit Output(std::string root) : root_(std::move(root)) {}

    // Creates images/, sound/ and levels/. False if they cannot be made.
    bool Prepare() const;

    void Bytes(const std::string& name, const std::vector<uint8_t>& data);
    void Text(const std::string& name, const std::string& text);
    void Picture(const std::string& name, const Canvas& canvas);
    // Writes each picture as <stem><i>.bmp and the image list file naming them in order.
    void Picture_List(const std::string& list_name, const std::string& stem, const std::vector<Canvas>& pictures);
    // A PNG of the picture (for the desktop, not the game), its folders made as needed.
    void Png(const std::string& name, const Canvas& canvas);
    // An image list of pictures written elsewhere.
    void List(const std::string& list_name, const std::vector<std::string>& names);

    int Files_Written() const { return files_; }
    bool Failed() const { return failed_; }

private:
    std::string Path(const std::string& name) const { return root_ + "/" + name; }

    std::string root_;
    int files_ = 0;
    bool failed_ = false;
};

}

#endif
