#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "data/records/notafiscal/CFDadosNotaFiscalItem.h"
#include "data/records/notafiscal/ConsultaNotaFiscal.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(NotaFiscal, DataObjectTest, CCFDadosNotaFiscalItem, CCFDadosNotaFiscalFatura,
             CCFDadosNotaFiscalMensagemNFe, CCFDadosNotaFiscal);
RECORD_SUITE(NotaFiscal, WireFormTest, _REG_CF_NOTA_FISCALPS, _REG_CF_LISTA_NOTA_FISCALPS);

TEST(DadosNotaFiscal, DanfeCrossesAsBytesAndADamagedCountReadsAsNone) {
    CCFDadosNotaFiscal invoice;
    invoice.AdicionaItem({});
    invoice.AdicionaItem({});
    for (int i = 0; i < 3; ++i)
        invoice.AdicionaMensagemNFe({});
    for (int i = 0; i < 1000; ++i)
        invoice.AdicionaBytesDANFE(static_cast<uint8_t>(i));

    CCFDono<_REG_CF_NOTA_FISCALPS> flat(invoice);
    EXPECT_EQ(flat.ulQtdItens, 2u);
    EXPECT_EQ(flat.ulQtdFaturas, 0u);
    EXPECT_EQ(flat.pregFaturas, nullptr);
    EXPECT_EQ(flat.usQtdMensagemNFe, 3);
    ASSERT_EQ(flat.lQuantidadeBytesDANFE, 1000);
    EXPECT_EQ(flat.pregDANFE[999], uint8_t(999 % 256));

    CCFDadosNotaFiscal back;
    back.CopiarDe(&flat);
    EXPECT_TRUE(back == invoice);
    back.SetBytesDANFE(500, 0xFF);
    EXPECT_FALSE(back == invoice) << "one byte of the DANFE differs";
    back.DeletarBytesDANFE(999);
    EXPECT_EQ(back.GetQuantidadeBytesDANFE(), 999);
    EXPECT_THROW(back.DeletarBytesDANFE(999), std::invalid_argument);

    flat.lQuantidadeBytesDANFE = -1;
    back.CopiarDe(&flat);
    EXPECT_EQ(back.GetQuantidadeBytesDANFE(), 0) << "a negative byte count is no block";
    EXPECT_EQ(back.GetQuantidadeItem(), 2);
}
