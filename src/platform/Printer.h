#pragma once

#include "document/Listing.h"
#include "platform/CodePage.h"

class QPrinter;

/// Prints the pages as one document; throws std::runtime_error when the printer fails.
void PrintListing(QPrinter& printer, const std::vector<TListingPage>& pages, TCharset charset);
