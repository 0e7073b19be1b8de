window.KORVEL_CONFIG = {
  desktopDownload: 'downloads/KORVEL-VELAN-ALUMINIUM-MANAGEMENT-Setup.exe',
  dataPolicy: 'All business data stays in localStorage on the user\'s device.',
};
