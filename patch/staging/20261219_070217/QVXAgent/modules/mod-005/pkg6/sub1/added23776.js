# file 23776 of QVXAgent
r stream cache timeout pool 87199
field value record session token 32370
query table service batch interval socket buffer warning token level server level handler report 53459
counter request response buffer service 70720
buffer interval update timeout rollback port request access interval role counter socket role pool 54209
session server debug status window service 71164
counter trace server access 12906
service timeout counter token 50677
error audit user service warning update request trace counter debug host audit 34081
buffer host record token level gauge socket counter int