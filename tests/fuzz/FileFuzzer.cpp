#include "document/DataFile.h"
#include "document/Import.h"
#include "fuzz/Fuzz.h"

/// The input is a file's content, opened as a document and imported as a sibling's.
void Fuzz(TRadioImage& image, std::string_view input)
{
    for (const auto read : {ReadDataFile, ImportR6File}) {
        TRadioImage opened = image;
        const std::string comment = read(opened, input);
        RequireSound(opened, comment);
    }
}
