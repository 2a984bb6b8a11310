# file 21440 of ZPHServer
etric record request 18448
commit update session interval timeout channel trace thread service update status table schema 18760
server level gauge rollback stream 64032
field field response table query 31490
access session counter patch buffer channel patch commit status commit session rollback channel config 96394
commit error commit level service request field buffer report error index socket 18975
error report response cache counter cache report 57611
handler index cache pool gauge client batch retry warning commit error 40137
port rollback role stream counter warning response queue role socket socket record schema 43202
field socket access module response audit gauge queue report value server update stream warning 50085
server