#pragma once

#include <functional>

#include <gmock/gmock.h>

#include "base/Codigos.h"
#include "base/text/CampoTexto.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "rules/CFTrataDadosCheck.h"
#include "sim/demo/till/Till.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/DemoShop.h"
#include "ui/devices/ecf/CFAcessoECF.h"

using sim::ecf::Change;
using sim::ecf::Inspect;
using sim::ecf::Model;
using sim::ecf::State;
using sim::ecf::Tape;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A till of the demo shop that sells on its replica, with an enrolled printer, on the morning of 31 December 2026. Its
// server is in this process unless it asks for a host of its own; `lived` gives the printer a life before the shop.
class Till : public testing::Test {
protected:
    static constexpr uint32_t kToday = 20261231;

    explicit Till(Model model = Model::Bematech, Host host = Host::InProcess,
                  const std::function<void(State&)>& lived = {})
        : shop(host), serial(sim::demo::InstallPrinter(shop.Server(), model)) {
        if (lived)
            Change(lived);
        sim::demo::AskForTaxOfficeFiles(shop.Server());
        ecf.SetBaseLocal(true);
        Reload();
        sim::demo::EnrolPrinter(ecf);
    }

    // Takes the server's changes.
    void Reload() {
        ecf.Finaliza();
        sim::demo::CopyReplica(shop.Identity(), serial);
        shop.Reconnect();
        ecf.Inicializa(shop.Identity());
        Must(ecf.InicializaAcesso(false, true));
    }

    // 0 for a success; else the message that the cashier would see.
    int64_t Outcome(bool succeeded) {
        const NumeroMensagem message = ecf.GetConexoes()->GetUltimoErro()->GetCodigoErro();
        return succeeded ? 0 : message != 0 ? int64_t{message} : -1;
    }
    void Must(bool succeeded, int line = __builtin_LINE()) {
        sim::demo::Require(ecf, succeeded, "line " + std::to_string(line));
    }

    void OpenDay() { Must(ecf.AplicarConsistenciaAberturaDia(true) && ecf.ExecutaAberturaDoDia(50_cy, "Dinheiro")); }
    void CloseDay() { Must(ecf.ExecutaFechamentoDoDia(false) && ecf.ExecutaGravacaoMapaResumo()); }

    bool OpenCoupon() {
        bool opened = false;
        return ecf.AbrirCupomFiscal(&coupon, opened);
    }

    CCFDadosCupomItem Item(const demo::Item& product, CURRENCY quantity, CURRENCY rate, char tax = 'T') {
        CCFDadosCupomItem item;
        item.SetNumeroItem(coupon.GetQuantidadeItem() + 1);
        item.SetPonteiroProdutoServicoChave(shop.Item(product));
        item.SetTipoProdutoServico(tax == 'S' ? 'S' : 'P');
        item.SetSituacaoItem(SituacaoItem::Emitido);
        item.SetQuantidade(quantity);
        item.SetVlrUnitario(product.price);
        item.SetSituacaoTributaria(tax);
        item.SetAliquota(rate);
        for (const auto& known : ecf.GetDadosEmissorECF()->GetRefListaAliquota()) {
            if (known.GetAliquota() == rate)
                item.SetCodigoAliquota(known.GetCodigoAliquota());
        }
        return item;
    }
    CCFDadosCupomItem& Sell(CCFDadosCupomItem item) {
        Must(ecf.VenderItem(&item));
        coupon.AdicionaItem(item);
        return coupon.GetPtrListaItem()->GetAt(coupon.GetQuantidadeItem() - 1);
    }

    // Each under a payment of its own.
    CCFDadosCupomFormaPagamento& Pay(const demo::Entry& form, CURRENCY amount) {
        CCFDadosCupomFormaPagamento paid;
        paid.SetPonteiroFormaPagamento(shop.PaymentForm(form));
        paid.SetVlrPago(amount);
        if (form.key == demo::kCreditCard.key)
            paid.AdicionaDadosTEF({});
        CCFDadosCupomPagamento payment;
        payment.AdicionaFormaPagamento(paid);
        coupon.AdicionaPagamento(payment);
        return coupon.GetPtrListaPagamento()
            ->GetAt(coupon.GetQuantidadePagamento() - 1)
            .GetPtrListaFormaPagamento()
            ->GetAt(0);
    }

    void SellRice() {
        coupon.Limpar();
        Must(OpenCoupon());
        Sell(Item(demo::kRice, 1_cy, 7_cy));
        Pay(demo::kCash, 30_cy);
        Must(ecf.FinalizaVenda(coupon));
    }

    // The errors of every family of the server's tables, as the manager's check finds them.
    std::vector<std::string> ErrorsOnTheServer() {
        CCFTrataDadosCheck check;
        EXPECT_EQ(check.Inicializa(shop.Identity()), S_OK);
        check.SetConexoes(&shop.Server());
        EXPECT_EQ(check.ExecutaCheck({.ucMestre = 1,
                                      .ucConexaoTalvo = 1,
                                      .ucCupom = 1,
                                      .ucIntegracao = 1,
                                      .ucMapaResumo = 1,
                                      .ucPVDAV = 1,
                                      .ucReplicado = 1}),
                  S_OK);
        std::vector<std::string> errors;
        for (const CCFDadosTipoMensagem& message : check.GetMensagens()) {
            if (message.GetTipoMensagem() == TipoMensagem::Erro)
                errors.push_back(message.GetMensagem());
        }
        return errors;
    }

    // What the till's synchronisation brings to the server: the entries of its printer's COO log since the last time,
    // then those summaries; the entries under `printer` when given, as the summaries may be.
    HRESULT Synchronise(CCFArray<CCFDadosMapaResumo>* summaries, uint32_t printer = 0) {
        CCFArray<CCFDadosControleEmissorECF> log;
        if (const HRESULT read = shop.Replica().BuscaLogCOO({.cOrdemGravacao = 1}, &log); Failed(read))
            return read;
        CCFArray<CCFDadosControleEmissorECF> since;
        for (; synchronised < log.GetSize(); ++synchronised) {
            CCFDadosControleEmissorECF entry = log[synchronised];
            if (printer != 0)
                entry.SetPonteiroECF(printer);
            since.Adiciona(entry);
        }
        if (!since.IsEmpty())
            if (const HRESULT sent = shop.Server().GravaListaControleECF(&since); Failed(sent))
                return sent;
        return shop.Server().GravaListaMapaResumoSincronizacao(summaries);
    }
    // The printer's log so far stays on the till, as that of a printer whose history before the server never had.
    void KeepTheLogSoFar() {
        CCFArray<CCFDadosControleEmissorECF> log;
        ASSERT_EQ(shop.Replica().BuscaLogCOO({.cOrdemGravacao = 1}, &log), S_OK);
        synchronised = log.GetSize();
    }

    // The kinds that were logged since the last time.
    std::vector<int> TakeLog() {
        _REG_CF_FILTRO_LOG_COOPS filter{.cOrdemGravacao = 1};
        GravaCampo(filter.szNumeroSerial, serial);
        CCFArray<CCFDadosControleEmissorECF> log;
        shop.Replica().BuscaLogCOO(filter, &log);
        std::vector<int> kinds;
        while (logged < log.GetSize())
            kinds.push_back(log[logged++].GetTipoOperacao());
        return kinds;
    }

    FakeClock clock{{2026, 12, 31, 9, 0, 0}};
    DemoShop shop;
    const std::string serial;
    CCFAcessoECF ecf;
    CCFDadosCupom coupon;
    int64_t logged = 0;
    int64_t synchronised = 0;  // entries of the replica's COO log that the server has
};
