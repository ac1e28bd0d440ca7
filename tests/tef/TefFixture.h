/*
 * Runs the payment client and a simulated manager against each other on a fake clock. When the
 * client sleeps, the hook set in the constructor lets the manager step, and the two exchange
 * requests and answers as files. Tests then look at the manager's ledger and at the files left in
 * the response and backup folders.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/settings/CFAcessoRegistry.h"
#include "base/settings/Paths.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "platform/FileSystem.h"
#include "sim/tef/TefManager.h"
#include "tef/CFGeradorTEF.h"
#include "tests/support/FakeClock.h"

// A client, and a manager that takes its turn whenever the client sleeps.
class Tef : public testing::Test {
protected:
    using State = sim::TefManager::State;

    Tef() {
        clock.OnSleep([this] {
            // Fake time costs no real waiting, so a wait without end would just loop; more than an
            // hour slept in all throws instead.
            if (clock.Slept() > std::chrono::hours(1))
                throw std::runtime_error("the client would wait for ever");
            manager.Step();
        });
        coupon.SetNumeroCOO(1234567);
        card.SetVlrPago(25.5_cy);

        CCFDadosCupomCheque paper;
        paper.SetDataEmissao(20270102);
        paper.SetCodigoBanco("001");
        paper.SetNumeroAgencia("1234");
        paper.SetDigitoAgencia("5");
        paper.SetNumeroConta("98765");
        paper.SetNumeroCheque("17");
        cheque.SetVlrPago(100_cy);
        cheque.AdicionaDadosCheque(paper);
    }

    // Requests a card payment and waits for it, as the sale does; gives the answer's record.
    CCFDadosCupomTEF Pay() {
        // The copies keep card free of the records that an exchange adds, so each call starts
        // alike. The answer is read from form, the copy given to the wait, not from pending.
        CCFDadosCupomFormaPagamento pending = card;
        CCFDadosCupomFormaPagamento form = card;
        EXPECT_TRUE(tef.EfetivarPagamentoTEF(&coupon, &pending));
        EXPECT_TRUE(tef.AguardaRetornoPagamentoTEF(&coupon, &form));
        return form.GetDadosTEF(0);
    }

    std::vector<State> Ledger() const {
        std::vector<State> states;
        for (const auto& transaction : manager.Ledger())
            states.push_back(transaction.state);
        return states;
    }

    static std::string InResponseFolder(std::string_view name) {
        return ConcatenaPath(CCFAcessoRegistry::GetDiretorioTEFPayGoResposta(), name);
    }

    // The status, response and backup files.
    static size_t FilesLeft() {
        // Zero needs both folders empty, so an exchange must clear its backup as well.
        return platform::ListFiles(InResponseFolder("")).size() + platform::ListFiles(GetPathBackupTEF()).size();
    }

    const CCFDadosErro& Error() { return *tef.GetConexoes()->GetUltimoErro(); }

    FakeClock clock{{2027, 1, 2, 10, 20, 30}};
    sim::TefManager manager;
    CCFGeradorTEF tef;
    CCFDadosCupom coupon;
    CCFDadosCupomFormaPagamento card;
    CCFDadosCupomFormaPagamento cheque;
};
