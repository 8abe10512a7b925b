// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The messages of a Qt Linguist translation file (.ts), as a test reads
// them, and a translator that speaks them without compiling the file.

#include <QHash>
#include <QList>
#include <QString>
#include <QTranslator>

namespace darken {

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    // "unfinished", "vanished", "obsolete", or empty for a finished one.
    QString type;
};

struct TsFile {
    QString path;
    QString language;
    QString sourceLanguage;
    QList<TsMessage> messages;
    // What kept the file from being read; empty when it was.
    QString error;
};

TsFile readTsFile(const QString& path);

// Translates as the file says, finished or not.
class TsTranslator : public QTranslator {
public:
    explicit TsTranslator(const TsFile& file);
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return texts_.isEmpty(); }

private:
    QHash<QString, QString> texts_; // context '\0' source -> translation
};

} // namespace darken
