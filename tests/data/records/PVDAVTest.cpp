#include "data/records/pvdav/CFDadosPVDAV.h"
#include "data/records/pvdav/CFDadosPVDAVCliente.h"
#include "data/records/pvdav/CFDadosPVDAVInfoOS.h"
#include "data/records/pvdav/CFDadosPVDAVItem.h"
#include "data/records/pvdav/CFDadosPVDAVRelacaoCupom.h"
#include "data/records/pvdav/CFDadosPVDAV_QuantPreBaixada.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(PVDAV, DataObjectTest, CCFDadosPVDAVItemLote, CCFDadosPVDAVItemComposicao, CCFDadosPVDAVItem,
             CCFDadosPVDAVInfoOS, CCFDadosPVDAVCliente, CCFDadosPVDAVParcela, CCFDadosPVDAVLog, CCFDadosPVDAV,
             CCFDadosPVDAVRelacaoCupom, CCFDadosPVDAV_QuantPreBaixada);
RECORD_SUITE(PVDAV, WireFormTest, _REG_CF_PVDAV_ITEM_COMPOSICAOPS, _REG_CF_PVDAV_ITEMPS, _REG_CF_PVDAV_DADOS_CLIENTEPS,
             _REG_CF_PVDAVPS, _REG_CF_LISTA_QUANT_PREBAIXADA_PVPS, _REG_CF_LISTA_PVDAVPS,
             _REG_CF_LISTA_NUMEROS_SEQUENCIAIS);

TEST(DadosPVDAV, EachListAndTextCrossesInItsOwnBlock) {
    CCFDadosPVDAVItemComposicao plain, batched;
    plain.SetPossuiLote(5);
    batched.AdicionaLote({});
    CCFDadosPVDAVItem item;
    item.AdicionaComposicao(plain);
    item.AdicionaComposicao(batched);
    item.AdicionaLote({});
    item.SetComplemento("abc");
    CCFDadosPVDAVCliente customer;
    customer.SetBairroCliente("Centro");
    CCFDadosPVDAV document;
    document.AdicionaItem(item);
    document.AdicionaDadosCliente(customer);
    document.SetTitulo("ORDEM DE SERVIÇO");

    const CCFDono<_REG_CF_PVDAVPS> flat(document);
    EXPECT_EQ(flat.usQtdBytesTitulo, 17);
    EXPECT_EQ(flat.usQtdBytesMensagem, 0);
    EXPECT_EQ(flat.cPossuiInfoDAVOS, 0);
    ASSERT_EQ(flat.cPossuiDadosCliente, 1);
    EXPECT_EQ(flat.pregDadosCliente->ulQuantBytesBairroCliente, 7u);
    EXPECT_STREQ(flat.pregDadosCliente->pBairroCliente, "Centro");
    ASSERT_EQ(flat.ulQtdItens, 1u);
    ASSERT_EQ(flat.pregListaItens->ulQuantItemComposicao, 2u);
    EXPECT_EQ(flat.pregListaItens->cPossuiLote, 1);
    EXPECT_EQ(flat.pregListaItens->usQtdBytesComplemento, 4);
    EXPECT_EQ(flat.pregListaItens->pregComposicao[0].cPossuiLote, 0) << "the list decides, not the field";
    EXPECT_EQ(flat.pregListaItens->pregComposicao[1].cPossuiLote, 1);
}

// The service stores every change through the rule and the check accepts what the rule accepts, so a document that
// can be acquired, in any state that the check knows, is acquired into one that it knows too.
TEST(SituacaoPVDAV, EveryStateThatCanBeAcquiredIsAcquiredIntoOneThatTheCheckKnows) {
    for (unsigned state = 0; state <= 255; ++state) {
        const auto situacao = static_cast<uint8_t>(state);
        if (SituacaoPVDAVValida(situacao) && !PVDAVEncerrado(situacao)) {
            EXPECT_TRUE(SituacaoPVDAVValida(NovaSituacaoPVDAV(situacao, SituacaoPVDAV::Adquirido, true))) << state;
        }
    }
}

TEST(SituacaoPVDAV, IsOpenExactlyWhenNoOtherBitRemains) {
    const struct {
        uint8_t before, mask;
        bool set;
        uint8_t after;
        bool closed;
    } cases[] = {
        {1, 8, true, 8, true},   {8, 8, false, 1, false}, {4, 2, true, 6, false},  {10, 8, false, 2, false},
        {1, 2, false, 1, false}, {1, 16, true, 16, true}, {1, 32, true, 32, true}, {64, 8, false, 64, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(NovaSituacaoPVDAV(c.before, c.mask, c.set), c.after);
        EXPECT_EQ(PVDAVEncerrado(c.after), c.closed);
    }
}
