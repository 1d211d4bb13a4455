#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

struct _xmlDoc;
struct _xmlNode;

// The parsed mediainfo description of one file. Parsing is lenient: malformed XML is repaired
// as far as the parser can, and a text it cannot make anything of gives an empty document, on
// which every query finds nothing. The parser never touches the network, loads no DTD and
// expands no entities: the text comes from a tool reading the user's files, and its content
// must not be able to make us read other files or blow up in memory.
class ProbeDocument
{
public:
    // An element of the document. It keeps the document alive, so it may outlive the
    // ProbeDocument it came from.
    class Node
    {
    public:
        // The elements an XPath location path selects from this element, in document order.
        QList<Node> nodesForXPath(const QString &path) const;
        // The text of the element: all of its character data, in document order.
        QString stringValue() const;

    private:
        friend class ProbeDocument;
        Node(std::shared_ptr<_xmlDoc> doc, _xmlNode *node) : m_doc(std::move(doc)), m_node(node) {}
        std::shared_ptr<_xmlDoc> m_doc;
        _xmlNode *m_node;
    };

    // Parses the bytes the tool printed.
    static std::shared_ptr<ProbeDocument> fromData(const QByteArray &bytes);

    // True when the text could not be read as XML at all.
    bool isEmpty() const { return !m_doc; }

    // The elements an XPath location path selects from the document node, in document order;
    // nothing when the path is invalid or the document is empty.
    QList<Node> nodesForXPath(const QString &path) const;

private:
    explicit ProbeDocument(std::shared_ptr<_xmlDoc> doc) : m_doc(std::move(doc)) {}
    static QList<Node> select(const std::shared_ptr<_xmlDoc> &doc, _xmlNode *context,
                              const QString &path);
    std::shared_ptr<_xmlDoc> m_doc;
};

// The location paths read from a probe document: the first two from the document, the last
// two from a video track.
namespace ProbeQuery
{
inline constexpr char videoTracks[] = "./Mediainfo/File/track[@type='Video']";
inline constexpr char audioTracks[] = "./Mediainfo/File/track[@type='Audio']";
inline constexpr char height[] = "./Height";
inline constexpr char width[] = "./Width";
} // namespace ProbeQuery

// A picture size as mediainfo writes it: "720 pixels", or with its digits grouped by
// thousands, "1 920 pixels". " pixels" is dropped, the grouping spaces of the leading number
// are closed up, and the leading integer of the rest is the size (0 when there is none).
int pixelSize(const QString &text);
