# file 9332 of ZPHServer
ue token server buffer trace value config counter 90897
schema value level cache 86790
buffer service status error port record audit commit response metric error request client 45137
gauge update access field request 28209
stream record warning token access service session gauge index handler queue level server 14249
session thread stream update access user stream counter schema batch table 45395
rollback config field debug service report index 53331
rollback channel gauge host window cache record update value record schema cache 19730
status session token batch socket socket batch 59725
field port server session service level report channel role patch 47284
table report response channel query retry commit audit cache report socket buffer 56584
warning service field rollback counter config batch field warning retry 86011
retry status queue config retry cache buffer module role cache cache timeout 77028
user response level response retry cache interval role handler buffer 28859
rollback buffer audit session gauge port trace retry socket value commit commit batch 88293
pool query table request query session request debug channel token 16164
debug user rollback query record update thread host handler batch 5548
request request token stream field update record audit report client 97251
window buffer schema value counter trace role 12311
batch module pool port handler buffer service window service client pool interval service report 96738
access channel audit metric session port value thread port service 26989
thread error role field record pool socket 30071
table stream field config rollback update token 36230
handler client channel warning pool counter level access token server window access thread 93056
config debug cache role buffer 73302
patch audit query trace pool 59559
request pool gauge user pool module timeout channel debug patch value roll