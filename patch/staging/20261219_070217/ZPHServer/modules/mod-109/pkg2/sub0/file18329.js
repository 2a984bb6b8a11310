# file 18329 of ZPHServer
stream trace timeout query record window port buffer debug table client commit 92786
audit record user buffer table session host access interval warning value metric batch request 66815
session window buffer service batch user warning handler request 45859
value level socket status request warning response cache user 78502
query warning schema config index interval status 4662
stream counter gauge level warning status stream debug interval handler token module 73302
report service window agent server record host record interval service 72038
service pool service role port thread token debug client port 66931
query rollback error debug client commit 19554
error audit 