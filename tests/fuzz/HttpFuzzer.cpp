/*
 * Feeds fuzzed bytes to the HTTP reader in pieces of different sizes and requires the same
 * requests and the same refusal each time. Every accepted request is also checked against the body
 * limit and the allowed targets and methods.
 */
#include "host/net/HttpReader.h"

namespace {

// Small, so that inputs can outgrow them.
constexpr qint64 longestHead = 96;
constexpr qint64 longestBody = 32;

struct Outcome {
    QList<host::HttpRequest> requests;
    std::optional<host::WebResponse::Status> refusal;

    bool operator==(const Outcome& other) const
    {
        // HttpRequest is compared by these four fields only; a field added to it has to be added
        // here to be checked.
        const auto same = [](const host::HttpRequest& one, const host::HttpRequest& other) {
            return one.method == other.method && one.target == other.target
                   && one.body == other.body && one.keepsAlive == other.keepsAlive;
        };
        return refusal == other.refusal && std::ranges::equal(requests, other.requests, same);
    }
};

void require(bool holds)
{
    if (!holds)
        std::abort();
}

Outcome readInPieces(QByteArrayView bytes, qsizetype readSize)
{
    host::HttpReader reader(longestHead, longestBody);
    Outcome outcome;
    for (qsizetype at = 0; at < bytes.size(); at += readSize) {
        QByteArray piece = bytes.sliced(at, std::min(readSize, bytes.size() - at)).toByteArray();
        // One piece may complete several requests, so take is called on the same piece until it
        // yields none.
        while (std::optional<host::HttpRequest> request = reader.take(piece)) {
            require(request->body.size() <= longestBody
                    && (request->target.startsWith('/') || request->target.startsWith("http://"))
                    && QByteArrayList({"GET", "HEAD", "POST"}).contains(request->method));
            outcome.requests.append(*request);
        }
        // Once refused, it takes nothing more.
        require(!reader.refusal() || !reader.take(piece));
    }
    outcome.refusal = reader.refusal();
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    // How the stream is cut into reads must not matter.
    const Outcome outcome = readInPieces(bytes, 1);
    // Reads of one byte, seven bytes and everything at once are compared. For empty input the last
    // read size is 0, but the loop in readInPieces then never starts, so the zero step cannot
    // stall it.
    require(outcome == readInPieces(bytes, 7) && outcome == readInPieces(bytes, bytes.size()));
    return 0;
}
