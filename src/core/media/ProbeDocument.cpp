#include "media/ProbeDocument.h"

#include "platform/TextReadings.h"

#include <climits>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

namespace
{

// XPath errors are part of "finds nothing"; nothing of them belongs on standard error.
void ignoreStructuredError(void *, xmlErrorPtr) {}

} // namespace

QList<ProbeDocument::Node> ProbeDocument::select(const std::shared_ptr<xmlDoc> &doc,
                                                 xmlNodePtr context, const QString &path)
{
    QList<ProbeDocument::Node> nodes;
    if (!doc || !context)
        return nodes;
    xmlXPathContextPtr ctx = xmlXPathNewContext(doc.get());
    if (!ctx)
        return nodes;
    ctx->error = ignoreStructuredError;
    ctx->node = context;
    const QByteArray expression = path.toUtf8();
    xmlXPathObjectPtr result =
        xmlXPathEval(reinterpret_cast<const xmlChar *>(expression.constData()), ctx);
    if (result && result->type == XPATH_NODESET && result->nodesetval) {
        const xmlNodeSetPtr set = result->nodesetval;
        for (int i = 0; i < set->nodeNr; ++i) {
            if (set->nodeTab[i] && set->nodeTab[i]->type == XML_ELEMENT_NODE)
                nodes.append(Node(doc, set->nodeTab[i]));
        }
    }
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(ctx);
    return nodes;
}

namespace
{

// Character data only: an entity reference is skipped rather than followed, so no entity
// is ever expanded into what we read.
void appendText(xmlNodePtr node, QByteArray &out)
{
    for (xmlNodePtr child = node->children; child; child = child->next) {
        switch (child->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            if (child->content)
                out.append(reinterpret_cast<const char *>(child->content));
            break;
        case XML_ELEMENT_NODE:
            appendText(child, out);
            break;
        default:
            break;
        }
    }
}

} // namespace

QList<ProbeDocument::Node> ProbeDocument::Node::nodesForXPath(const QString &path) const
{
    return ProbeDocument::select(m_doc, m_node, path);
}

QString ProbeDocument::Node::stringValue() const
{
    QByteArray text;
    appendText(m_node, text);
    return QString::fromUtf8(text);
}

std::shared_ptr<ProbeDocument> ProbeDocument::fromData(const QByteArray &bytes)
{
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    Q_UNUSED(initialised);

    std::shared_ptr<xmlDoc> doc;
    if (!bytes.isEmpty() && bytes.size() <= INT_MAX) {
        // Recover repairs what it can; no DTD is loaded, no entity substituted (XML_PARSE_NOENT
        // and XML_PARSE_DTDLOAD stay off), nothing fetched; the parser's complaints are not
        // ours to print.
        const int options =
            XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
        xmlDocPtr parsed = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr,
                                         nullptr, options);
        if (parsed)
            doc.reset(parsed, xmlFreeDoc);
    }
    return std::shared_ptr<ProbeDocument>(new ProbeDocument(std::move(doc)));
}

QList<ProbeDocument::Node> ProbeDocument::nodesForXPath(const QString &path) const
{
    return select(m_doc, reinterpret_cast<xmlNodePtr>(m_doc.get()), path);
}

int pixelSize(const QString &text)
{
    QString t = text;
    t.remove(QStringLiteral(" pixels"));

    // Close up thousands groups of the leading number: "1 920" -> "1920". Only a space
    // followed by exactly three digits is a group separator; "720 1" stays 720.
    auto isDigit = [&](qsizetype i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    qsizetype i = 0;
    while (i < t.size() && TextReadings::isBlank(t[i]))
        ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const qsizetype first = i;
    while (isDigit(i))
        ++i;
    if (i > first && i - first <= 3) {
        while (i < t.size() && t[i] == ' ' && isDigit(i + 1) && isDigit(i + 2) && isDigit(i + 3) &&
               !isDigit(i + 4)) {
            t.remove(i, 1);
            i += 3;
        }
    }
    return TextReadings::intValue(t);
}
