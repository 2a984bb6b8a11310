# file 15350 of ZPHServer
andler warning response cache buffer 61431
agent counter token buffer host trace stream 52121
access timeout client window response user batch retry field interval debug 50474
thread rollback socket schema host field retry interval pool server service port 26463
request service client retry status 91360
audit channel socket index channel timeout query queue user 20766
metric error timeout error pool field 23976
record session access batch 67444
error role request rollback report schem