#include <gtest/gtest.h>

#include "base/text/Descricoes.h"

TEST(Descricoes, StoredValuesGiveTheirTextsAndOthersNone) {
    EXPECT_EQ(GetDescricaoSituacaoCupom(6), "NF c/ CF Cancelado");
    EXPECT_EQ(GetDescricaoOrigemVenda(128), "Tela Cupom");
    EXPECT_EQ(GetDescricaoTipoOperacao(36), "Reconstitui controle PAF");
    // Logged when a printer is taken as it stands, so the log's reports must name it.
    EXPECT_EQ(GetDescricaoTipoOperacao(10), "Suporte ZQ");
    EXPECT_EQ(GetDescricaoTipoMensagem(2, true) + GetDescricaoTipoMensagem(2, false), "I Informação");
    EXPECT_EQ(GetDescricaoSituacaoTributaria('S'), "Nao tributado");
    EXPECT_EQ(GetDescricaoTipoPagamento(3) + GetDescricaoTipoOperacao(257) + GetSiglaIAT('\0'), "");
}
