#pragma once

// Whether this thread's long work may write its file now: asks whoever waits for it (ProgressoDaThread) at
// kEtapaGravacao, which a stop asked for at any time before answers with false. The one function that writes each kind
// of a work's file asks it, right before it writes and whoever calls it: the text files (CCFGeradorArquivo), the XML
// documents (CCFGeradorXML) and the intranet's export. A work with no one waiting always may.
bool GravacaoPermitida();
