/*
 * Parses HTTP/1 requests step by step from whatever bytes have arrived, so one request may be
 * spread over many calls. `take` loops over a stage machine whose whole state is in `at`: the head
 * is read line by line, then `startBody` picks a body of declared length, a chunked one, or none.
 * Lines that are still incomplete wait in `at.line`, which each reader empties once it has used
 * it. A refusal ends the loop for good, while a whole request is handed out and `at` starts afresh
 * for the next one.
 */
#include "host/net/HttpReader.h"

#include <limits>

namespace host {
namespace {

/// Longer stands for more than any limit, and cannot overflow.
constexpr qsizetype longestNumber = 15;

/// For the size of a chunk, with room for extensions, which are read past.
constexpr qint64 longestChunkLine = 1024;

bool isDigit(char c, int base)
{
    // Setting this bit turns 'A' to 'F' into 'a' to 'f', so one range covers both cases.
    const char lower = static_cast<char>(c | 0x20);
    return (c >= '0' && c <= '9') || (base == 16 && lower >= 'a' && lower <= 'f');
}

bool isToken(QByteArrayView text)
{
    static constexpr QByteArrayView punctuation = "!#$%&'*+-.^_`|~";
    return !text.isEmpty() && std::ranges::all_of(text, [](char c) {
        const char lower = static_cast<char>(c | 0x20);
        return isDigit(c, 10) || (lower >= 'a' && lower <= 'z') || punctuation.contains(c);
    });
}

/// The number, the most there is for one too long to hold, or none.
std::optional<qint64> numberIn(QByteArrayView text, int base)
{
    // Checked first because `toLongLong` would also take a sign, spaces or, in base 16, a "0x"
    // prefix.
    if (text.isEmpty() || !std::ranges::all_of(text, [base](char c) { return isDigit(c, base); }))
        return std::nullopt;
    // Fifteen hex digits fill 60 bits, so whatever passes here fits a qint64.
    if (text.size() > longestNumber)
        return std::numeric_limits<qint64>::max();
    return text.toLongLong(nullptr, base);
}

// Methods are case-sensitive: "get" is a valid token, but is not served.
bool isServed(const QByteArray& method)
{
    return method == "GET" || method == "HEAD" || method == "POST";
}

QByteArrayList tokensIn(const QByteArray& value)
{
    QByteArrayList tokens;
    for (const QByteArray& token : value.split(','))
        tokens.append(token.trimmed().toLower());
    return tokens;
}

} // namespace

HttpReader::HttpReader(qint64 longestHead, qint64 longestBody)
    : longestHead(longestHead), longestBody(longestBody)
{
}

std::optional<HttpRequest> HttpReader::take(QByteArray& bytes)
{
    // Stopping on empty bytes strands no request: the step that uses up the last byte of one also
    // sets `whole`, as does the blank line after a head without a body.
    while (!refused && at.stage != Stage::whole && !bytes.isEmpty()) {
        switch (at.stage) {
        case Stage::head:
            readHead(bytes);
            break;
        case Stage::sized:
            readData(bytes, Stage::whole);
            break;
        case Stage::chunkSize:
            readChunkSize(bytes);
            break;
        case Stage::chunkData:
            readData(bytes, Stage::chunkEnd);
            break;
        case Stage::chunkEnd:
            readChunkEnd(bytes);
            break;
        case Stage::trailers:
            readTrailers(bytes);
            break;
        case Stage::whole:
            break;
        }
    }
    if (refused || at.stage != Stage::whole)
        return std::nullopt;
    // The reset keeps header counts, sizes and flags of this request from leaking into the next on
    // the connection.
    return std::exchange(at, {}).request;
}

bool HttpReader::takeContinue()
{
    // When the whole body came along with the head, `take` has already reset `at`, so no go-ahead
    // is asked for.
    const bool waits =
        at.wantsContinue && !refused && at.stage != Stage::head && at.stage != Stage::whole;
    if (waits)
        at.wantsContinue = false;
    return waits;
}

void HttpReader::readHead(QByteArray& bytes)
{
    // `headSize` runs on over all lines, so the limit holds for the head as a whole, spare line
    // endings included.
    if (!takeLine(bytes, at.headSize, longestHead, WebResponse::headTooLarge))
        return;
    const QByteArray text = std::exchange(at.line, {});
    if (at.request.method.isEmpty()) {
        // A client may follow a body with a spare line ending.
        if (!text.isEmpty())
            readRequestLine(text);
    } else if (!text.isEmpty()) {
        readHeader(text);
    } else {
        startBody();
    }
}

void HttpReader::readRequestLine(const QByteArray& text)
{
    // Two spaces in a row yield an empty part and so a fourth one, which fails the count of three.
    const QByteArrayList parts = text.split(' ');
    const bool isTarget =
        parts.size() == 3 && (parts[1].startsWith('/') || parts[1].startsWith("http://"));
    if (!isTarget || !isToken(parts[0]) || (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0"))
        return refuse(WebResponse::badRequest);
    if (!isServed(parts[0]))
        return refuse(WebResponse::methodNotAllowed);
    // A method that is set tells `readHead` that the lines to follow are headers.
    at.request.method = parts[0];
    at.request.target = parts[1];
    at.isHttp11 = parts[2] == "HTTP/1.1";
    at.request.keepsAlive = at.isHttp11;
}

void HttpReader::readHeader(const QByteArray& text)
{
    const qsizetype colon = text.indexOf(':');
    // This also refuses a header folded onto a second line, which begins with a space.
    if (colon <= 0 || !isToken(text.first(colon)))
        return refuse(WebResponse::badRequest);
    const QByteArray name = text.first(colon).toLower();
    const QByteArray value = text.sliced(colon + 1).trimmed();
    if (name == "content-length") {
        readLength(value);
    } else if (name == "transfer-encoding") {
        if (value.toLower() != "chunked")
            return refuse(WebResponse::notImplemented);
        if (std::exchange(at.chunked, true))
            refuse(WebResponse::badRequest);
    } else if (name == "connection") {
        // Within one header, "close" wins over "keep-alive".
        const QByteArrayList tokens = tokensIn(value);
        if (tokens.contains("close"))
            at.request.keepsAlive = false;
        else if (tokens.contains("keep-alive"))
            at.request.keepsAlive = true;
    } else if (name == "host") {
        // Only counted here, since a missing host shows only once all headers are in.
        ++at.hosts;
    } else if (name == "expect" && at.isHttp11) {
        // HTTP/1.0 has no expectations: a server ignores what such a request expects.
        if (value.toLower() != "100-continue")
            return refuse(WebResponse::expectationFailed);
        at.wantsContinue = true;
    }
}

void HttpReader::readLength(const QByteArray& value)
{
    const std::optional<qint64> length = numberIn(value, 10);
    // A repeated length passes if it is the same: 5 and 5 is taken, 5 and 6 is refused.
    if (!length || (at.declaredLength >= 0 && at.declaredLength != *length))
        return refuse(WebResponse::badRequest);
    at.declaredLength = *length;
}

void HttpReader::startBody()
{
    // Both framings at once are how one request is smuggled inside another.
    if (at.chunked && at.declaredLength >= 0)
        return refuse(WebResponse::badRequest);
    // An HTTP/1.1 request names the one host that it is for.
    if (at.isHttp11 && at.hosts != 1)
        return refuse(WebResponse::badRequest);
    if (at.declaredLength > longestBody)
        return refuse(WebResponse::tooLarge);
    // No declared length is -1 and becomes 0, so without chunks the request is whole at once.
    at.unread = std::max<qint64>(at.declaredLength, 0);
    at.stage = at.chunked ? Stage::chunkSize : at.unread > 0 ? Stage::sized : Stage::whole;
}

void HttpReader::readData(QByteArray& bytes, Stage next)
{
    // With 10 bytes unread and 4 at hand, 6 stay unread and the stage stays. Bytes beyond the
    // count belong to what follows.
    const qsizetype count = std::min<qint64>(at.unread, bytes.size());
    at.request.body += bytes.first(count);
    bytes.remove(0, count);
    at.unread -= count;
    at.bodySize += count;
    if (at.unread == 0)
        at.stage = next;
}

void HttpReader::readChunkSize(QByteArray& bytes)
{
    if (!takeChunkLine(bytes))
        return;
    const QByteArray text = std::exchange(at.line, {});
    // "1A;name=x" gives 26: the extension after the semicolon is dropped.
    const std::optional<qint64> size = numberIn(text.split(';').constFirst().trimmed(), 16);
    if (!size)
        return refuse(WebResponse::badRequest);
    // Subtracted rather than added, since `size` may be the largest qint64 and a sum would
    // overflow. With a limit of 100 and 80 read, a chunk of 20 passes and one of 21 is refused.
    if (*size > longestBody - at.bodySize)
        return refuse(WebResponse::tooLarge);
    at.unread = *size;
    // A chunk of size zero ends the body.
    at.stage = *size > 0 ? Stage::chunkData : Stage::trailers;
}

void HttpReader::readChunkEnd(QByteArray& bytes)
{
    if (!takeChunkLine(bytes))
        return;
    if (!std::exchange(at.line, {}).isEmpty())
        return refuse(WebResponse::badRequest);
    at.stage = Stage::chunkSize;
}

void HttpReader::readTrailers(QByteArray& bytes)
{
    // Trailers count towards the same limit as the head, and their content is dropped.
    if (!takeLine(bytes, at.headSize, longestHead, WebResponse::headTooLarge))
        return;
    if (std::exchange(at.line, {}).isEmpty())
        at.stage = Stage::whole;
}

bool HttpReader::takeChunkLine(QByteArray& bytes)
{
    // Starts from the part of this line kept by earlier calls, so the limit holds for each line
    // alone.
    qint64 size = at.line.size();
    return takeLine(bytes, size, longestChunkLine, WebResponse::badRequest);
}

bool HttpReader::takeLine(QByteArray& bytes, qint64& size, qint64 limit, WebResponse::Status status)
{
    const qsizetype end = bytes.indexOf('\n');
    const qsizetype count = end < 0 ? bytes.size() : end + 1;
    size += count;
    // Tested before the bytes are moved, so `line` never grows past the limit.
    if (size > limit) {
        refuse(status);
        return false;
    }
    at.line += bytes.first(count);
    bytes.remove(0, count);
    if (end < 0)
        return false;
    // Looks at the joined line, because the carriage return may have come in an earlier call. A
    // bare line feed ends a line too.
    at.line.chop(at.line.endsWith("\r\n") ? 2 : 1);
    return true;
}

} // namespace host
