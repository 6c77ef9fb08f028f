#pragma once

#include "host/web/Routes.h"

#include <optional>

namespace host {

/// One request as it came over the wire.
struct HttpRequest {
    QByteArray method;
    QByteArray target;
    QByteArray body;
    bool keepsAlive = true;
};

/// Cuts the bytes of one connection into requests, and holds no more of one than the limits allow:
/// a body is refused from its declared length, or as soon as it grows past the limit, chunked or
/// not. The site has only pages, pictures and forms, so a method other than GET, HEAD and POST is
/// refused too.
class HttpReader {
public:
    HttpReader(qint64 longestHead, qint64 longestBody);

    /// Takes bytes from the front of `bytes` up to the end of one request, and returns the request
    /// once it is whole. The bytes of the next one stay in `bytes`.
    std::optional<HttpRequest> take(QByteArray& bytes);

    /// Why the connection's requests are refused: once set, it reads nothing more.
    std::optional<WebResponse::Status> refusal() const { return refused; }

    /// Whether part of a request has come.
    bool hasBegun() const { return at.stage != Stage::head || at.headSize > 0; }

    /// Whether the request line and headers of the request that has begun have come whole.
    bool hasHead() const { return at.stage != Stage::head; }

    /// Whether the client waits for a go-ahead before it sends the body. True once a request.
    bool takeContinue();

private:
    enum class Stage { head, sized, chunkSize, chunkData, chunkEnd, trailers, whole };

    void readHead(QByteArray& bytes);
    void readRequestLine(const QByteArray& text);
    void readHeader(const QByteArray& text);
    void readLength(const QByteArray& value);
    void startBody();
    void readData(QByteArray& bytes, Stage next);
    void readChunkSize(QByteArray& bytes);
    void readChunkEnd(QByteArray& bytes);
    void readTrailers(QByteArray& bytes);

    /// Moves bytes into `line` up to a line feed, and says whether the line is whole. Its bytes
    /// count to `size`, and a line that takes it beyond `limit` is refused with `status`.
    bool takeLine(QByteArray& bytes, qint64& size, qint64 limit, WebResponse::Status status);
    bool takeChunkLine(QByteArray& bytes);
    void refuse(WebResponse::Status status) { refused = status; }

    /// How far the current request has come.
    struct Progress {
        Stage stage = Stage::head;
        QByteArray line;
        HttpRequest request;
        qint64 headSize = 0;
        qint64 bodySize = 0;
        qint64 declaredLength = -1;
        qint64 unread = 0;
        int hosts = 0;
        bool isHttp11 = false;
        bool chunked = false;
        bool wantsContinue = false;
    };

    qint64 longestHead;
    qint64 longestBody;
    Progress at;
    std::optional<WebResponse::Status> refused;
};

} // namespace host
