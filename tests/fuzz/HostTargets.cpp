// The host's side of a call, which reads whatever a client sends, and the client's, which reads whatever the host
// answers. Both use the wire form of the system's records and every kind of parameter that crosses.

#include <numeric>

#include "base/Contencao.h"
#include "data/access/remote/Parametros.h"
#include "host/CFObjetoHost.h"
#include "tests/fuzz/Target.h"
#include "tests/support/data/Documents.h"

namespace {

// A service with one method for each kind of parameter. It keeps nothing, so every request starts alike.
class Mirror : public CServidor {
public:
    HRESULT Version(int32_t* version) {
        *version = kVersaoInterface;
        return S_OK;
    }
    HRESULT Who(_REG_CF_INICIALIZAPS* who) {
        GetDadosInicializa().CopiarPara(who);
        return S_OK;
    }
    // The loop is bounded by the input alone, so `out` must be at least as long as `in`. Each
    // record is handed over to its place in `out`, whose holder releases its blocks, and the
    // result goes back as the request gave it.
    HRESULT Coupons(std::span<const _REG_CF_CUPOMPS> in, std::span<_REG_CF_CUPOMPS> out, HRESULT result) {
        for (size_t i = 0; i < in.size(); ++i)
            CCFDono<_REG_CF_CUPOMPS>(in[i]).Entrega(&out[i]);
        return result;
    }
    // `counter` crosses in both directions: it arrives with the request and returns changed. For
    // the sample call, 1 to 5 come back as 5 to 1 and user 7 as user 8.
    HRESULT Reverse(std::span<const uint8_t> in, std::vector<uint8_t>* out, _REG_CF_INICIALIZAPS& counter) {
        out->assign(in.rbegin(), in.rend());
        ++counter.lUsuario;
        return S_OK;
    }
    // The copy is filled whatever the result; S_FALSE only tells that the flag was off or the text
    // empty.
    HRESULT Keep(const _REG_CF_CUPOMPS& coupon, std::string_view text, bool flag, _REG_CF_CUPOMPS* copy) {
        CCFDono<_REG_CF_CUPOMPS>(coupon).Entrega(copy);
        return flag && !text.empty() ? S_OK : S_FALSE;
    }
    // The initial value is unsigned and of 64 bits, so the whole sum is made in that type, where
    // overflow is defined. With 1, -2 and {10, 20, 30}, it starts at 2^64 - 1, wraps to 9 on
    // adding 10, and ends at 59.
    HRESULT Sum(uint16_t first, int64_t second, std::span<const uint32_t> rest, int64_t* sum) {
        // Wraps: the numbers are whatever the request held.
        *sum = static_cast<int64_t>(std::accumulate(rest.begin(), rest.end(), first + static_cast<uint64_t>(second)));
        return S_OK;
    }
};

}  // namespace

// The unnamed namespace is closed around this because a specialisation must be declared in a
// namespace that encloses its template. The numbers 3 to 8 and the version mark on method 3 are
// repeated by hand in kCalls, so a change here must be made there too.
template <>
struct InterfaceDe<Mirror> {
    using S = Mirror;
    static constexpr const ClasseHost& classe = kZQCF_Mestre;
    using Metodos =
        ListaMetodos<Metodo<3, &S::Version, Natureza::Leitura, kComVersao>, Metodo<4, &S::Who, Natureza::Leitura>,
                     Metodo<5, &S::Coupons, Natureza::Leitura>, Metodo<6, &S::Reverse, Natureza::Leitura>,
                     Metodo<7, &S::Keep, Natureza::Leitura>, Metodo<8, &S::Sum, Natureza::Leitura>>;
};

namespace {

// Records that a call fills, released whatever became of the call.
template <class R>
struct Outputs {
    explicit Outputs(size_t count) : records(count) {}
    // Runs on every way out of a call, failed or not. The records are value-initialised, so those
    // that the call never reached hold no stray pointers. An Outputs must not be copied, or two of
    // them would release the same blocks.
    ~Outputs() {
        for (R& record : records)
            LiberaBlocos(&record);
    }
    std::vector<R> records;
};

CCFDono<_REG_CF_CUPOMPS> Coupon(uint32_t coo) {
    return CCFDono<_REG_CF_CUPOMPS>(FullCoupon(Till{}, coo));
}

CCFDono<_REG_CF_INICIALIZAPS> Identity() {
    CCFDadosInicializa identity;
    identity.SetEmpresa("LOJA");
    identity.SetUsuario(7);
    return CCFDono<_REG_CF_INICIALIZAPS>(identity);
}

// One method's call, as both ends see it.
struct Call {
    std::string (*request)();
    // Decodes a reply as the client would, and gives the result.
    HRESULT (*reply)(CCFObjetoRemoto& object);
};

// type_identity_t keeps P from being deduced: the caller spells out the method's parameter types,
// and arguments such as nullptr, {} or a plain 1 convert to them. The fold writes the parameters
// from left to right, the order in which they are declared.
template <class... P>
std::string Request(uint16_t method, bool withVersion, std::type_identity_t<P>... parameters) {
    CCFEscritorMensagem request = detalhe::IniciaPedido({method, withVersion});
    (detalhe::Parametro<P>::Envia(request, parameters), ...);
    return request.Bytes();
}

// The order matters: HostReply finds a call by the position of its sample, and HostRequest uses
// entry 2, the call of Who, as its probe. New entries belong at the end.
const Call kCalls[] = {
    {[] {
         // Inicializa is not in Mirror's table, so its record is written directly instead of
         // through Request.
         CCFEscritorMensagem request = detalhe::IniciaPedido({kMetodoInicializa, kComVersao});
         request.Escreve<_REG_CF_INICIALIZAPS>(Identity());
         return request.Bytes();
     },
     [](CCFObjetoRemoto& object) { return object.Inicializa(Identity()); }},
    {[] { return Request<int32_t*>(3, true, nullptr); },
     [](CCFObjetoRemoto& object) {
         int32_t version = 0;
         return ChamaRemoto<int32_t*>(object, {3, kComVersao}, &version);
     }},
    {[] { return Request<_REG_CF_INICIALIZAPS*>(4, false, nullptr); },
     [](CCFObjetoRemoto& object) {
         CCFDono<_REG_CF_INICIALIZAPS> who;
         return ChamaRemoto<_REG_CF_INICIALIZAPS*>(object, {4}, &who);
     }},
    {[] {
         const CCFDono<_REG_CF_CUPOMPS> first = Coupon(1), second = Coupon(2);
         // Views of the two, which keep their blocks.
         const _REG_CF_CUPOMPS coupons[] = {first, second};
         return Request<std::span<const _REG_CF_CUPOMPS>, std::span<_REG_CF_CUPOMPS>, HRESULT>(5, false, coupons, {},
                                                                                               S_OK);
     },
     [](CCFObjetoRemoto& object) {
         const CCFDono<_REG_CF_CUPOMPS> coupon = Coupon(1);
         // One record for each coupon sent, since Coupons fills as many as it receives.
         Outputs<_REG_CF_CUPOMPS> out(2);
         const _REG_CF_CUPOMPS in[] = {coupon, coupon};
         return ChamaRemoto<std::span<const _REG_CF_CUPOMPS>, std::span<_REG_CF_CUPOMPS>, HRESULT>(object, {5}, in,
                                                                                                   out.records, S_OK);
     }},
    {[] {
         const std::vector<uint8_t> bytes{1, 2, 3, 4, 5};
         CCFDono<_REG_CF_INICIALIZAPS> counter = Identity();
         return Request<std::span<const uint8_t>, std::vector<uint8_t>*, _REG_CF_INICIALIZAPS&>(6, false, bytes,
                                                                                                nullptr, counter);
     },
     [](CCFObjetoRemoto& object) {
         std::vector<uint8_t> reversed;
         CCFDono<_REG_CF_INICIALIZAPS> counter = Identity();
         const uint8_t bytes[] = {1, 2, 3, 4, 5};
         return ChamaRemoto<std::span<const uint8_t>, std::vector<uint8_t>*, _REG_CF_INICIALIZAPS&>(object, {6}, bytes,
                                                                                                    &reversed, counter);
     }},
    {[] {
         return Request<const _REG_CF_CUPOMPS&, std::string_view, bool, _REG_CF_CUPOMPS*>(7, false, Coupon(3), "açúcar",
                                                                                          true, nullptr);
     },
     [](CCFObjetoRemoto& object) {
         CCFDono<_REG_CF_CUPOMPS> copy;
         return ChamaRemoto<const _REG_CF_CUPOMPS&, std::string_view, bool, _REG_CF_CUPOMPS*>(object, {7}, Coupon(3),
                                                                                              "açúcar", true, &copy);
     }},
    {[] {
         const uint32_t rest[] = {10, 20, 30};
         return Request<uint16_t, int64_t, std::span<const uint32_t>, int64_t*>(8, false, 1, -2, rest, nullptr);
     },
     [](CCFObjetoRemoto& object) {
         int64_t sum = 0;
         const uint32_t rest[] = {10, 20, 30};
         return ChamaRemoto<uint16_t, int64_t, std::span<const uint32_t>, int64_t*>(object, {8}, 1, -2, rest, &sum);
     }},
};

// A reply starts with the result of the call; memcpy reads it without asking for alignment.
HRESULT ResultOf(const std::string& reply) {
    Require(reply.size() >= sizeof(HRESULT), "a reply without its result");
    HRESULT hr = 0;
    std::memcpy(&hr, reply.data(), sizeof hr);
    return hr;
}

// Requests from a client: refused as bad data, or served, and the object goes on serving.
class HostRequest : public Target {
public:
    HostRequest() : m_class(Serve<Mirror>()) {}

    std::vector<std::string> Prepare() override {
        std::vector<std::string> samples;
        for (const Call& call : kCalls)
            samples.push_back(call.request());
        return samples;
    }

    bool Feed(const std::string& bytes, size_t) override {
        CCFObjetoHost object(m_class);
        const HRESULT hr = ResultOf(object.Atende(bytes));
        Require(!EhCodigoFalhaGrave(hr), "a request made the service fail gravely");
        // Asked of the same object that took the fuzzed bytes, so damage that they left in its
        // state shows here.
        Require(ResultOf(object.Atende(kCalls[2].request())) == S_OK, "the object stopped serving after a request");
        // False only for parameters that do not decode or a method number that is not served. Any
        // other result, a failure included, means that the request was understood.
        return hr != RPC_X_BAD_STUB_DATA && hr != RPC_S_PROCNUM_OUT_OF_RANGE;
    }

private:
    ClasseServida m_class;
};

// Answers, as the host would give them, to the client that waits for them.
class Answerer : public CCFObjetoRemoto {
public:
    // Keeps a reference, so the reply must outlive this object, as the bytes given to
    // HostReply::Feed do.
    explicit Answerer(const std::string& reply) : m_reply(reply) {}
    // Whatever is asked gets the same answer. S_OK says only that the exchange worked; the call's
    // own result is inside the reply.
    HRESULT Troca(const std::string&, std::string* resposta) override {
        *resposta = m_reply;
        return S_OK;
    }
    uint32_t GetNumero() const override { return 1; }

private:
    const std::string& m_reply;
};

class HostReply : public Target {
public:
    // The host's own replies to the valid requests.
    std::vector<std::string> Prepare() override {
        const ClasseServida mirror = Serve<Mirror>();
        std::vector<std::string> samples;
        for (const Call& call : kCalls) {
            CCFObjetoHost object(mirror);
            // Inicializa fails, for want of a company; its reply is a result alone.
            samples.push_back(object.Atende(call.request()));
        }
        return samples;
    }

    // The bytes derive from the reply at `sample`, so the same entry's client call decodes them,
    // with the parameter types that they were written for.
    bool Feed(const std::string& bytes, size_t sample) override {
        Answerer host(bytes);
        return kCalls[sample].reply(host) != RPC_X_BAD_STUB_DATA;
    }
};

}  // namespace

std::unique_ptr<Target> HostRequestTarget() {
    return std::make_unique<HostRequest>();
}

std::unique_ptr<Target> HostReplyTarget() {
    return std::make_unique<HostReply>();
}
