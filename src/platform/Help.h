#pragma once

#include <QString>

class QWidget;

/// Opens a window that lists the topics of a help file and shows them, or raises the one that is open.
/// The file is Markdown in which every "# " heading begins a topic. It lies beside the program or in its
/// installed data folder; without it this throws std::runtime_error.
void ShowHelpTopics(QWidget* owner, const QString& fileName);
