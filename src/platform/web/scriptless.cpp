/*
 * Rewrites documents so that none of their own scripts can run, choosing the rewrite by the MIME
 * type taken from the content type. HTML gets a Content-Security-Policy meta element inserted, SVG
 * is wrapped as an image in an HTML page that carries the policy, and other XML or wide-encoded
 * HTML becomes plain text. shownPart reduces a multipart/x-mixed-replace document to its last part
 * that has headers. That part is turned into a data: address and passed through scriptlessDocument
 * again. dataAddressContent splits an address of that same "data:type;base64,content" form into
 * its content type and bytes.
 */
#include "platform/web/scriptless.h"

namespace web {

const QByteArray kScriptsOffPolicy = "script-src 'none'";

namespace {

// The policy as a meta element; both HTML rewrites below insert this same element.
const QByteArray kPolicyElement = "<meta http-equiv=\"Content-Security-Policy\" content=\"" + kScriptsOffPolicy + "\">";

// Parameters after the first ';' are dropped and the rest is lowered, e.g. "Text/HTML;
// charset=gbk" gives "text/html"; an empty content type gives an empty type.
QByteArray mimeOf(const QByteArray& contentType) { return contentType.split(';').first().trimmed().toLower(); }

// Covers text/xml, application/xml and every "+xml" type, SVG included; text/xsl counts as XML
// too.
bool isXml(const QByteArray& mime) { return mime.endsWith("/xml") || mime.endsWith("+xml") || mime == "text/xsl"; }

// The inserted element is single-byte text, so it cannot go into these encodings. They are
// recognised by the declared charset, by a UTF-16 or UTF-32 byte order mark, or by a leading zero
// byte.
bool isWideCharset(const QByteArray& contentType, const QByteArray& bytes) {
    const QByteArray type = contentType.toLower();
    return type.contains("utf-16") || type.contains("utf-32") || type.contains("ucs-2") || type.contains("ucs-4") ||
           bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff") || bytes.startsWith(QByteArray(1, '\0'));
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

const QByteArray kMixedReplace = "multipart/x-mixed-replace";

// The value of the parameter `name` of a content type ("" when it has none), quotes taken off.
QByteArray parameterOf(const QByteArray& contentType, const QByteArray& name) {
    // The first piece is the MIME type, so parameters start at index 1. `name` must be lower case,
    // since only the parameter's side is lowered; e.g. "multipart/x-mixed-replace;
    // boundary=\"abc\"" with "boundary" gives abc.
    const QList<QByteArray> pieces = contentType.split(';');
    for (int i = 1; i < pieces.size(); ++i) {
        const QByteArray piece = pieces[i].trimmed();
        const int eq = piece.indexOf('=');
        if (eq < 0 || piece.left(eq).trimmed().toLower() != name) continue;
        QByteArray value = piece.mid(eq + 1).trimmed();
        // Quotes come off only when they stand at both ends.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
        return value;
    }
    return QByteArray();
}

struct Part {
    QByteArray contentType;
    QByteArray bytes;
};

// The part a multipart/x-mixed-replace document shows: the last one with content. False when the
// document has no boundary or no part.
bool shownPart(const QByteArray& contentType, const QByteArray& bytes, Part& part) {
    // Each delimiter is "--" plus the boundary, and the bytes between two delimiters are one part.
    // After the loop, `part` holds the last part read.
    const QByteArray boundary = parameterOf(contentType, "boundary");
    if (boundary.isEmpty()) return false;
    const QByteArray delimiter = "--" + boundary;
    bool found = false;
    int at = bytes.indexOf(delimiter);
    while (at >= 0) {
        int start = at + delimiter.size();
        if (bytes.mid(start, 2) == "--") break;  // the closing delimiter
        const int next = bytes.indexOf(delimiter, start);
        // With no later delimiter, the piece runs to the end of the bytes.
        QByteArray piece = bytes.mid(start, next < 0 ? -1 : next - start);
        // The part's headers end at the first empty line.
        int headersEnd = piece.indexOf("\r\n\r\n");
        int bodyAt = headersEnd < 0 ? -1 : headersEnd + 4;
        const int lf = piece.indexOf("\n\n");
        // Headers may also end with a bare LF blank line, and whichever blank line comes first
        // counts. E.g. "\n\n" at 10 and "\r\n\r\n" at 30 put the body at 12.
        if (lf >= 0 && (headersEnd < 0 || lf < headersEnd)) {
            headersEnd = lf;
            bodyAt = lf + 2;
        }
        if (headersEnd >= 0) {
            Part p;
            // A part without a Content-Type header is plain text.
            p.contentType = "text/plain";
            for (const QByteArray& line : piece.left(headersEnd).split('\n')) {
                const int colon = line.indexOf(':');
                if (colon > 0 && line.left(colon).trimmed().toLower() == "content-type")
                    p.contentType = line.mid(colon + 1).trimmed();
            }
            p.bytes = piece.mid(bodyAt);
            // The line break before the next delimiter belongs to the delimiter, not to the body.
            if (p.bytes.endsWith("\r\n")) p.bytes.chop(2);
            else if (p.bytes.endsWith('\n')) p.bytes.chop(1);
            // Each later part with a blank line overwrites the earlier one; a piece with no blank
            // line is skipped.
            part = p;
            found = true;
        }
        at = next;
    }
    return found;
}

}  // namespace

bool isScriptable(const QByteArray& contentType) {
    const QByteArray mime = mimeOf(contentType);
    return mime == "text/html" || isXml(mime) || mime == kMixedReplace;
}

RewrittenDocument scriptlessDocument(const QUrl& address, const QByteArray& contentType, const QByteArray& bytes) {
    const QByteArray mime = mimeOf(contentType);
    const QByteArray plain = "text/plain;charset=utf-8";
    // The SVG's bytes are not used: an img element loads the picture from its own address inside a
    // page that carries the policy. A quote in the address is percent-encoded so that it cannot
    // end the src attribute.
    if (mime == "image/svg+xml") {
        QByteArray source = address.toEncoded();
        source.replace('"', "%22");
        return {"text/html;charset=utf-8", kPolicyElement + "<body style=\"margin:0\"><img src=\"" + source + "\"></body>"};
    }
    if (isXml(mime)) return {plain, bytes};
    if (mime == kMixedReplace) {
        // The engine would show the part itself, scripts and all: the part is rewritten instead. A part
        // that is a multipart document again, or a document without parts, is shown as text.
        Part part;
        // A part that is itself multipart is not unwrapped again, so the recursion below goes only
        // one level deep.
        if (!shownPart(contentType, bytes, part) || mimeOf(part.contentType) == kMixedReplace) return {plain, bytes};
        // The part gets a data: address holding its own bytes, so an SVG part, which is shown by
        // address, still loads that part's picture.
        const QUrl partAddress(QStringLiteral("data:") + QString::fromLatin1(part.contentType) +
                               QStringLiteral(";base64,") + QString::fromLatin1(part.bytes.toBase64()));
        return scriptlessDocument(partAddress, part.contentType, part.bytes);
    }
    if (mime != "text/html") return {contentType, bytes};
    if (isWideCharset(contentType, bytes)) return {plain, bytes};
    // The policy goes first; a doctype in front keeps its place (and the page its mode).
    int at = 0;
    while (at < bytes.size() && isBlank(bytes[at])) ++at;
    // A UTF-8 byte order mark after the blanks is skipped too. E.g. a mark then "<!DOCTYPE html>"
    // puts the policy right after the doctype's '>'.
    if (bytes.mid(at, 3) == "\xef\xbb\xbf") at += 3;
    if (bytes.mid(at, 9).toLower() == "<!doctype" && bytes.indexOf('>', at) >= 0) {
        at = bytes.indexOf('>', at) + 1;
    } else {
        // Anything other than a closed doctype, such as a comment or <html>, puts the policy at
        // byte 0, in front of any blanks and mark.
        at = 0;
    }
    return {contentType, bytes.left(at) + kPolicyElement + bytes.mid(at)};
}

bool dataAddressContent(const QUrl& address, QByteArray& contentType, QByteArray& bytes) {
    // The scheme is compared without regard to case.
    if (address.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0) return false;
    // Without the scheme and fragment, the first comma separates "type;base64" from the content.
    const QByteArray encoded = address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveFragment);
    const int comma = encoded.indexOf(',');
    if (comma < 0) return false;
    // Both halves are percent-decoded; only the header is trimmed.
    QByteArray header = QByteArray::fromPercentEncoding(encoded.left(comma)).trimmed();
    const QByteArray content = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
    const bool base64 = header.toLower().endsWith(";base64");
    // Seven characters, ";base64", come off, e.g. "image/png;base64" becomes "image/png".
    if (base64) header.chop(7);
    // A header with parameters but no type keeps them behind the default, e.g. ";charset=gbk"
    // gives "text/plain;charset=US-ASCII;charset=gbk".
    contentType = header.isEmpty() || header.startsWith(';') ? "text/plain;charset=US-ASCII" + header : header;
    bytes = base64 ? QByteArray::fromBase64(content) : content;
    return true;
}

}  // namespace web
