#include "engine/net/http.h"
#include "engine/scene/node.h"

namespace {

/// Holds the requests that report by callback. Destroying it with the scene abandons them.
class HttpCourier : public Component {};

Routine Deliver(HttpRequest request, std::function<void(const HttpResponse&)> onDone, Http::Digest digest) {
    const WebRequest transfer(std::move(request), std::move(digest));
    co_await WaitUntil([&transfer] { return transfer.isDone(); });
    if (onDone) onDone(transfer.response());
}

} // namespace

void Http::Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone, Digest digest) {
    static Ref<HttpCourier> courier;
    if (!courier) courier = Node::Create("Http")->AddComponent<HttpCourier>();
    courier->StartRoutine(Deliver(std::move(request), std::move(onDone), std::move(digest)));
}
