// Each call that changes data, sent to the real host, is applied there, its answer is lost on the way back and the
// connection with it, and the caller sends it again: it is applied once. So it is when the host dies at any point of
// the call, and the caller sends it again to the host started next.

#include <cstring>
#include <mutex>
#include <optional>

#include <gmock/gmock.h>

#include "base/text/Formata.h"
#include "data/access/remote/Parametros.h"
#include "data/access/remote/RegistroHost.h"
#include "data/access/remote/Transporte.h"
#include "data/files/CFArqChamadas.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/estoque/CFDadosMovimentacaoEstoque.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/mestre/CFDadosAtalho.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/CFDadosTrocaOperador.h"
#include "data/records/mestre/CodigosAtalho.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/services/cupom/IZQCF_CupomFiscal.h"
#include "data/services/maparesumo/IZQCF_MapaResumo.h"
#include "data/services/mestre/IZQCF_Mestre.h"
#include "data/services/pvdav/IZQCF_PVDAV.h"
#include "data/services/talvo/IZQCF_ConexaoTalvo.h"
#include "platform/FileSystem.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/Documents.h"
#include "tests/support/data/StoredTables.h"
#include "tests/support/data/TestCompany.h"
#include "tests/support/host/MethodTarget.h"

namespace {

// While it lives, the next answer to a call of the target is dropped as it arrives, and its stream cut: the host has
// applied the call and answered, and the client never hears.
class AnswerLoss {
public:
    AnswerLoss() {
        SetCamadaFluxos([this](std::unique_ptr<CCFFluxo> stream) -> std::unique_ptr<CCFFluxo> {
            return std::make_unique<Stream>(std::move(stream), *this);
        });
    }
    ~AnswerLoss() { SetCamadaFluxos({}); }

    void LoseNext(Target target) {
        const std::lock_guard lock(mutex_);
        target_ = target;
    }
    // The next request of the target never leaves: its stream is found ended as it goes.
    void WithholdNext(Target target) {
        const std::lock_guard lock(mutex_);
        target_ = target;
        withhold_ = true;
    }
    bool Lost() {
        const std::lock_guard lock(mutex_);
        return !target_;
    }

private:
    class Stream : public CCFFluxo {
    public:
        Stream(std::unique_ptr<CCFFluxo> stream, AnswerLoss& loss) : stream_(std::move(stream)), loss_(loss) {}

        bool Envia(std::string message) override {
            if (!stream_)
                return false;
            if (clsid_.empty()) {
                CCFLeitorMensagem opening(message);
                clsid_ = LeSequencia(opening);
            } else {
                const size_t at = MethodOf(message);
                std::memcpy(&method_, message.data() + at, sizeof method_);
                if (loss_.Takes(clsid_, method_, true)) {
                    stream_.reset();
                    return false;
                }
            }
            return stream_->Envia(std::move(message));
        }
        bool Recebe(std::string* message) override {
            if (!stream_ || !stream_->Recebe(message))
                return false;
            if (!loss_.Takes(clsid_, method_))
                return true;
            stream_.reset();
            return false;
        }
        bool Perdido() const override { return !stream_ || stream_->Perdido(); }

    private:
        static size_t MethodOf(std::string_view message) {
            uint16_t first = 0;
            std::memcpy(&first, message.data(), sizeof first);
            return first == kMetodoIdentificado && message.size() > kEspacoIdentidade ? kEspacoIdentidade : 0;
        }

        std::unique_ptr<CCFFluxo> stream_;
        AnswerLoss& loss_;
        std::string clsid_;
        uint16_t method_ = 0;
    };

    bool Takes(std::string_view clsid, uint16_t method, bool sending = false) {
        const std::lock_guard lock(mutex_);
        if (!target_ || target_->clsid != clsid || target_->method != method || withhold_ != sending)
            return false;
        target_.reset();
        withhold_ = false;
        return true;
    }

    std::mutex mutex_;
    std::optional<Target> target_;
    bool withhold_ = false;
};

// The user's branch with a printer and two products, on the real host.
struct Shop {
    uint32_t AddProduct() const {
        StoredTables tables = company.Tables();
        REG_CF_PRODUTO_SERVICO_CHAVE key{};
        key.ulPonteiroProdutoServico = tables.Add(Catalogo::ProdutoServico, {.cTipoProdutoServico = 'P'});
        key.cTipoProdutoServico = 'P';
        return tables.Add(Catalogo::ProdutoServicoChave, key);
    }

    // Written off and reserved.
    std::string Stock(uint32_t product) {
        CCFArray<CCFDadosSaldoEstoque> balances;
        EXPECT_EQ(reader->BuscaSaldoEstoque({.ulPonteiroFilial = till.branch, .ulPonteiroProdutoServicoChave = product},
                                            &balances),
                  S_OK);
        if (balances.IsEmpty())
            return "no balance";
        return Formata("%s written off, %s reserved", std::to_string(balances[0].GetQuantidadeBaixada()),
                       std::to_string(balances[0].GetQuantidadePreBaixada()));
    }

    // How many a search finds on the server.
    template <class Data, class Search>
    size_t Found(Search search) {
        CCFArray<Data> found;
        EXPECT_EQ(search(*reader, &found), S_OK);
        return found.size();
    }

    CCFDadosControleEmissorECF LogEntry() const {
        CCFDadosControleEmissorECF entry;
        entry.SetPonteiroECF(printer);
        entry.SetNumeroCOO(8);
        entry.SetDataMovimentacao(20270105);
        entry.SetDataRegistro(20270105);
        entry.SetTipoOperacao(TipoOperacao::FinalizacaoCupom);
        entry.SetNumeroSerial("BE0001");
        return entry;
    }

    std::string LogEntries() {
        return Formata("%d entries in the log", Found<CCFDadosControleEmissorECF>([](CCFAcesso& road, auto* found) {
                           return road.BuscaLogCOO({}, found);
                       }));
    }

    AnswerLoss loss;
    TestCompany company{Host::Real};
    const uint32_t branch = company.AddBranchAndUser();
    const uint32_t printer = company.Tables().AddPrinter(branch, "BE0001");
    const uint32_t rice = AddProduct();
    const Till till{.branch = branch, .printer = printer, .products = {rice}};
    CCFBufferDados& server = company.Server();
    // Another client: a call in between would be another call of the server's client, and its lost one abandoned.
    const std::unique_ptr<CCFBufferDados> reader = company.Connect(false);
};

struct Change {
    const char* name;
    Target target;
    HRESULT (*call)(Shop& shop);
    std::string (*outcome)(Shop& shop);
    const char* once;
};

const Change kChanges[] = {
    {"StockMovement", TargetOf<&CServidorConexaoTalvo::MovimentaSaldoEstoque>(),
     [](Shop& shop) {
         const CCFArray<CCFDadosMovimentacaoEstoque> movements{
             NovaMovimentacaoEstoque(20'000, shop.rice, TipoMovimentoEstoque::Baixa)};
         return shop.server.MovimentaSaldoEstoque(&movements, shop.branch);
     },
     [](Shop& shop) { return shop.Stock(shop.rice); }, "20000 written off, 0 reserved"},
    {"CouponStore", TargetOf<&CServidorCupomFiscal::Grava>(),
     [](Shop& shop) {
         CCFDadosCupom coupon = CashCoupon(shop.till, 1);
         return shop.server.GravaCupomFiscal(&coupon);
     },
     [](Shop& shop) {
         const size_t coupons = shop.Found<CCFDadosCupom>(
             [](CCFAcesso& road, auto* found) { return road.BuscaCupomFiscal({}, found, LeituraCupom::Cabecalho); });
         return Formata("%d coupons, %s", coupons, shop.Stock(shop.rice));
     },
     "1 coupons, 20000 written off, 0 reserved"},
    {"PreSaleSave", TargetOf<&CServidorPVDAV::Grava>(),
     [](Shop& shop) {
         const CCFDadosPVDAV sale = PlainPreSale(shop.till);
         uint64_t key = 0;
         uint32_t answer = 0;
         return shop.server.GravaPVDAV(0, &sale, &key, &answer);
     },
     [](Shop& shop) {
         const size_t sales = shop.Found<CCFDadosPVDAV>([](CCFAcesso& road, auto* found) {
             return road.BuscaPVDAV({.cTipoPVDAV = 0xFF}, found, LeituraPVDAV::Cabecalho);
         });
         return Formata("%d pre-sales, %s", sales, shop.Stock(shop.rice));
     },
     "1 pre-sales, 0 written off, 20000 reserved"},
    {"CashMovement", TargetOf<&CServidorCupomFiscal::AcumulaMovimentoCaixa>(),
     [](Shop& shop) {
         CCFDadosCupomMovimentoCaixa movement;
         movement.GetDados() = {.vVlrAcumulado = 1'000'000,
                                .ulPonteiroECF = shop.printer,
                                .ulData = 20270105,
                                .cTipo = TipoMovimentoCaixa::Sangria};
         return shop.server.AcumulaMovimentoCaixa(&movement);
     },
     [](Shop& shop) {
         CCFArray<CCFDadosCupomMovimentoCaixa> movements;
         EXPECT_EQ(shop.reader->BuscaListaMovimentoCaixa({}, &movements), S_OK);
         CURRENCY total = 0;
         for (const CCFDadosCupomMovimentoCaixa& movement : movements)
             total += movement.GetDados().vVlrAcumulado;
         return std::to_string(total);
     },
     "1000000"},
    {"DailySummary", TargetOf<&CServidorMapaResumo::Grava>(),
     [](Shop& shop) {
         const CCFDadosMapaResumo summary = DailySummary(shop.till, 1);
         uint64_t key = 0;
         return shop.server.GravaMapaResumo(0, &summary, &key);
     },
     [](Shop& shop) {
         return Formata("%d summaries", shop.Found<CCFDadosMapaResumo>([](CCFAcesso& road, auto* found) {
             return road.BuscaMapaResumo({}, found);
         }));
     },
     "1 summaries"},
    {"OperatorChange", TargetOf<&CServidorMestre::GravaListaTrocaOperador>(),
     [](Shop& shop) {
         CCFDadosTrocaOperador change;
         change.GetDados() = {.ulNumeroCOO = 7, .ulPonteiroECF = shop.printer, .ulDataTroca = 20270105};
         CCFArray<CCFDadosTrocaOperador> changes{change};
         return shop.server.GravaListaTrocaOperador(&changes);
     },
     [](Shop& shop) {
         return Formata("%d changes", shop.Found<CCFDadosTrocaOperador>([](CCFAcesso& road, auto* found) {
             return road.BuscaTrocaOperador({}, found);
         }));
     },
     "1 changes"},
    {"EcfControl", TargetOf<&CServidorMestre::GravaControleECF>(),
     [](Shop& shop) {
         const CCFDadosControleEmissorECF entry = shop.LogEntry();
         return shop.server.GravaControleECF("BE0001", &entry);
     },
     [](Shop& shop) { return shop.LogEntries(); }, "1 entries in the log"},
    {"EcfControlList", TargetOf<&CServidorMestre::GravaListaControleECF>(),
     [](Shop& shop) {
         CCFArray<CCFDadosControleEmissorECF> entries{shop.LogEntry()};
         return shop.server.GravaListaControleECF(&entries);
     },
     [](Shop& shop) { return shop.LogEntries(); }, "1 entries in the log"},
    {"Shortcuts", TargetOf<&CServidorMestre::GravaAtalhos>(),
     [](Shop& shop) {
         CCFArray<CCFDadosAtalho> shortcuts{Make<CCFDadosAtalho>(
             {.ulTela = TelaAtalho::RecebimentoCheque, .ulComando = ComandoAtalho::Gravar, .ucTecla = 'Q'})};
         return shop.server.GravaAtalhos(&shortcuts);
     },
     [](Shop& shop) {
         CCFArray<CCFDadosAtalho> shortcuts;
         EXPECT_EQ(shop.reader->BuscaAtalhos(TelaAtalho::RecebimentoCheque, &shortcuts), S_OK);
         return Formata("%d on Q",
                        static_cast<int>(std::ranges::count_if(shortcuts, [](const CCFDadosAtalho& shortcut) {
                            return shortcut.GetDados().ucTecla == 'Q';
                        })));
     },
     "1 on Q"},
};

class LostAnswer : public testing::TestWithParam<Change> {};

INSTANTIATE_TEST_SUITE_P(, LostAnswer, testing::ValuesIn(kChanges), [](const auto& info) { return info.param.name; });

TEST_P(LostAnswer, OfACallThatChangesDataSentAgainIsAppliedOnce) {
    const Change& change = GetParam();
    ASSERT_NE(change.target.method, 0);
    Shop shop;
    shop.loss.LoseNext(change.target);
    EXPECT_EQ(change.call(shop), RPC_S_SERVER_UNAVAILABLE);
    ASSERT_TRUE(shop.loss.Lost());
    EXPECT_EQ(change.outcome(shop), change.once) << "applied by the host";
    EXPECT_EQ(change.call(shop), S_OK) << shop.server.GetUltimoErro()->GetMensagemErro();
    EXPECT_EQ(change.outcome(shop), change.once);
}

// The host that answered is gone, and the next host finds the call's identity and answer in the data files, beside
// what the call wrote.
TEST_P(LostAnswer, OfACallSentAgainToAHostStartedAgainSinceIsAnsweredAsTheFirstTime) {
    const Change& change = GetParam();
    Shop shop;
    shop.loss.LoseNext(change.target);
    EXPECT_EQ(change.call(shop), RPC_S_SERVER_UNAVAILABLE);
    shop.company.RealHost().Kill();
    EXPECT_EQ(change.call(shop), S_OK) << shop.server.GetUltimoErro()->GetMensagemErro();
    EXPECT_EQ(change.outcome(shop), change.once);
}

// The host dies in the middle of the call at the write that `diesAt` names (DyingHost), and the call is sent again to
// the host started next.
HRESULT SentAgainAfterTheHostDied(const Change& change, std::string_view diesAt) {
    Shop shop;
    shop.company.RealHost().Kill();
    platform::ReplaceFile(TestPath("dies-at"), diesAt);
    RegistraHost(BuildPath("bin/dying_host"), EscopoRegistro::Maquina);
    EXPECT_EQ(change.call(shop), RPC_S_SERVER_UNAVAILABLE);
    shop.company.RealHost().Kill();
    RegistraHost(BuildPath("bin/PXHOST"), EscopoRegistro::Maquina);
    const HRESULT again = change.call(shop);
    EXPECT_EQ(change.outcome(shop), change.once);
    return again;
}

// Its last write before its files are synced is the identity's: the next host undoes the operation, and applies the
// call sent again.
TEST_P(LostAnswer, OfACallWhoseHostDiedWithinItsOperationIsAppliedOnceWhenSentAgain) {
    EXPECT_EQ(SentAgainAfterTheHostDied(GetParam(), "XXCHAMADAS 1"), S_OK);
}

// The operation has ended, with the call's identity, and its answer was never kept: the call stands, and is not applied
// again. A call of steps is made again, and its steps that stood know themselves by their contents.
TEST_P(LostAnswer, OfACallWhoseHostDiedBeforeItsAnswerWasKeptIsNotAppliedAgain) {
    const Change& change = GetParam();
    EXPECT_EQ(SentAgainAfterTheHostDied(change, "XXCHAMADAS 2"),
              change.target.natureza == Natureza::EmPassos ? S_OK : Falha(Msg::ChamadaFeitaSemResposta));
}

// A request that never left its client cannot have been applied: made again once its host has gone, it is a new call,
// applied by the next host, and not one refused as possibly done.
TEST_P(LostAnswer, OfACallWhoseRequestNeverLeftIsAppliedByTheNextHost) {
    const Change& change = GetParam();
    Shop shop;
    shop.loss.WithholdNext(change.target);
    EXPECT_EQ(change.call(shop), RPC_S_SERVER_UNAVAILABLE);
    ASSERT_TRUE(shop.loss.Lost());
    shop.company.RealHost().Kill();
    EXPECT_EQ(change.call(shop), S_OK) << shop.server.GetUltimoErro()->GetMensagemErro();
    EXPECT_EQ(change.outcome(shop), change.once);
}

// The list's first coupon keeps the identity of the call sent again, which the host applies anew after its death within
// that coupon: the stock of the second, which its own lock moves, is no earlier sending's.
TEST(LostAnswerOfAList, OfCouponsWhoseHostDiedWithinTheFirstIsStoredWholeWhenSentAgain) {
    const Change list{"CouponList",
                      {},
                      [](Shop& shop) {
                          CCFArray<CCFDadosCupom> coupons{CashCoupon(shop.till, 1), CashCoupon(shop.till, 2)};
                          return shop.server.GravaListaCupomFiscal(&coupons);
                      },
                      [](Shop& shop) {
                          const size_t coupons = shop.Found<CCFDadosCupom>([](CCFAcesso& road, auto* found) {
                              return road.BuscaCupomFiscal({}, found, LeituraCupom::Cabecalho);
                          });
                          return Formata("%d coupons, %s", coupons, shop.Stock(shop.rice));
                      },
                      "2 coupons, 40000 written off, 0 reserved"};
    EXPECT_EQ(SentAgainAfterTheHostDied(list, "XXCHAMADAS 1"), S_OK);
}

// Each coupon is a step that keeps the call's identity as it stands: the host dies at the identity's write of the
// second, once the first stood. The list sent again is made again, the first coupon known by its contents, and the
// others stored, each with its stock moved once.
TEST(LostAnswerOfAList, OfCouponsWhoseHostDiedAfterTheFirstStoresTheRestOnceWhenSentAgain) {
    const Change list{"CouponList",
                      {},
                      [](Shop& shop) {
                          CCFArray<CCFDadosCupom> coupons{CashCoupon(shop.till, 1), CashCoupon(shop.till, 2),
                                                          CashCoupon(shop.till, 3)};
                          return shop.server.GravaListaCupomFiscal(&coupons);
                      },
                      [](Shop& shop) {
                          const size_t coupons = shop.Found<CCFDadosCupom>([](CCFAcesso& road, auto* found) {
                              return road.BuscaCupomFiscal({}, found, LeituraCupom::Cabecalho);
                          });
                          return Formata("%d coupons, %s", coupons, shop.Stock(shop.rice));
                      },
                      "3 coupons, 60000 written off, 0 reserved"};
    EXPECT_EQ(SentAgainAfterTheHostDied(list, "XXCHAMADAS 2"), S_OK);
}

}  // namespace
