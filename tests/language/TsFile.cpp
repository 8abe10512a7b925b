// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "TsFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace darken {

// Streams the XML once, filling one message at a time and storing it at its end tag; the
// translator then indexes those messages by context and source. Messages read before an error stay
// in the list beside the error text.
TsFile readTsFile(const QString& path)
{
    TsFile file;
    file.path = path;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        file.error = in.errorString();
        return file;
    }
    QXmlStreamReader xml(&in);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message")
            file.messages << message;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            file.language = xml.attributes().value("language").toString();
            file.sourceLanguage = xml.attributes().value("sourcelanguage").toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // Starts afresh, so a message lacking a translation doesn't inherit the previous
            // one's.
            message = {context, {}, {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value("type").toString();
            message.translation = xml.readElementText();
        } else if (name != u"context") {
            // Skips a whole unknown subtree; context must be entered instead, since its name and
            // messages lie inside.
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        file.error = xml.errorString();
    return file;
}

TsTranslator::TsTranslator(const TsFile& file)
{
    // The null separator keeps "ab" + "c" apart from "a" + "bc"; a repeated key keeps the last
    // translation.
    for (const TsMessage& m : file.messages)
        texts_.insert(m.context + u'\0' + m.source, m.translation);
}

QString TsTranslator::translate(const char* context, const char* source, const char*, int) const
{
    // An unknown key gives a null string, which Qt takes as no translation.
    return texts_.value(QString::fromUtf8(context) + u'\0' + QString::fromUtf8(source));
}

} // namespace darken
